#include "game/kitchens/cutting/knife_coll_onion.h"

#include "engine/tween.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/next_slide.h"
#include "game/interaction/step_controller_link.h"

namespace game {

using engine::Ref;

namespace {

// The onion is sliced in nine cuts, the tomato in seven; loading_task counts the next cut, so a
// stage is done when it passes its last. The confetti comes after the second cut of either.
constexpr int kOnionCuts = 9;
constexpr int kTomatoCuts = 7;
constexpr int kConfettiAfter = 2;
// The stages, as the game state's G_Count has them.
constexpr int kOnionStage = 1, kTomatoStage = 2;

}  // namespace

engine::Sequence Knife_Coll_1_Onion::After_Cut() {
    GameManager& gm = GameManager::Instance();
    Ref<Cutting_Scene_Main> scene = find_step_controller(Controller);
    if (gm.G_Count == kOnionStage) {
        if (gm.loading_task <= kOnionCuts) Show_Next_Bar();
        // Nine cuts: the onion's things slide away and the tomato's come in.
        if (gm.loading_task == kOnionCuts + 1) {
            engine::tween_local_move(scene->Onion_Items, {10, 0, 0}, 1.5);
            co_await engine::wait(1.5);

            scene->Onion_Items->set_active(false);
            scene->Tomato_Items->set_active(true);
            engine::tween_local_move(scene->Tomato_Items, {0, 0, 0}, 0.5);
        }
    } else if (gm.G_Count == kTomatoStage) {
        if (gm.loading_task <= kTomatoCuts) Show_Next_Bar();
        // Seven cuts: the tomato is done, and so is the scene.
        if (gm.loading_task == kTomatoCuts + 1) {
            slide_in_next(scene->Next_Btn);
            cue().Celebration_s();
            cue().New_P_Ballon();
            engine::tween_scale(scene->Tomato_Knife, {0, 0, 0}, 0);
            scene->Celebration_S->play();
        }
    }

    Current_knife->set_active(false);
    // The last cut of a stage has no next knife picture.
    if (Next_knife) Next_knife->set_active(true);
    if (gm.loading_task == kConfettiAfter + 1) cue().P_Confetty();
}

}  // namespace game
