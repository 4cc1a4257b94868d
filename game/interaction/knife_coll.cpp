/*
 * Counts a knife's way along a row of marks and moves the scene on when the row is cut through.
 * Each touched mark raises the GameManager's loading_count, shows its piece and arms the next one;
 * at kMarks, Cut_Done() swaps the items and raises loading_task. Next_Task() then waits briefly
 * and runs After_Cut(), where a knife decides by loading_task what comes next. Both counters live
 * in the shared GameManager, so they outlast a single knife.
 */
#include "game/interaction/knife_coll.h"

#include <string>

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/next_slide.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

void set_box(const Ref<GameObject>& mark, bool on) {
    if (auto box = mark->component<engine::BoxCollider>()) box->set_enabled(on);
}

}  // namespace

void Knife_Coll_Core::fields(engine::FieldList& f) const {
    f.add("Current_Loading_Bar", Current_Loading_Bar)
        .add("Loading_Bar_Piece", Loading_Bar_Piece)
        .add("Current_Item", Current_Item)
        .add("Next_Item", Next_Item)
        .add("Current_knife", Current_knife)
        .add("Cut_s", Cut_s);
}

// Marks are numbered from 1, so mark 1 is Loading_Bar_Piece[0]. A number out of range or an empty
// slot is logged and gives an empty Ref, which callers must test.
Ref<GameObject> Knife_Coll_Core::Mark(int n) const {
    auto i = static_cast<std::size_t>(n - 1);
    if (n >= 1 && i < Loading_Bar_Piece.size() && Loading_Bar_Piece[i]) return Loading_Bar_Piece[i];
    engine::log_line(game_object().name + ": Loading_Bar_Piece has no mark " + std::to_string(n));
    return {};
}

void Knife_Coll_Core::on_trigger_enter(GameObject& other) {
    if (game_object().name != Game_Object || other.tag != "bar") return;
    GameManager& gm = GameManager::Instance();
    gm.loading_count += 1;
    // The touched mark is switched off at once, so entering it again can't count twice.
    set_box(other.ref(), false);
    if (!Cut_s->is_playing()) Cut_s->play();

    int count = gm.loading_count;
    if (count <= kMarks) {
        if (auto mark = Mark(count)) {
            if (auto sprite = mark->component<engine::SpriteRenderer>()) sprite->set_enabled(true);
            set_box(mark, false);
        }
    }
    // Only the next mark is armed: the marks can be passed in order only.
    if (count <= kMarks - 1) {
        if (auto next = Mark(count + 1)) set_box(next, true);
    }
    if (count == kMarks) Cut_Done();
}

void Knife_Coll_Core::Cut_Done() {
    GameManager& gm = GameManager::Instance();
    // Reset so that the next bar counts from its first mark again.
    gm.loading_count = 0;
    Current_Loading_Bar->set_active(false);
    Current_Item->set_active(false);
    Next_Item->set_active(true);
    engine::tween_scale(Current_knife, {0, 0, 0}, 0);
    cue().Celebration_s();
    // Raised before Next_Task() starts, because After_Cut() reads the new number: the third
    // finished cut is seen there as 3.
    gm.loading_task += 1;
    start_sequence(Next_Task());
}

void Knife_Coll_Core::Show_Next_Bar() {
    // A knife with fewer bars than its rule counts to has no next bar after its last cut.
    if (Next_Bar) Next_Bar->set_active(true);
}

engine::Sequence Knife_Coll_Core::Next_Task() {
    co_await engine::wait(0.1);
    co_await After_Cut();
}

engine::Sequence Knife_Coll_1::After_Cut() {
    GameManager& gm = GameManager::Instance();
    if (gm.loading_task <= 5) Show_Next_Bar();

    Current_knife->set_active(false);
    // The last cut of a stage has no next knife picture.
    if (Next_knife) Next_knife->set_active(true);
    // Two cuts finish the penne.
    if (gm.loading_task == 3) {
        Ref<Shape_Knife_Step_Controller> scene = find_step_controller(Controller);
        slide_in_next(scene->next_btn());
        cue().Celebration_s();
        cue().New_P_Ballon();
    }
    co_return;
}

}  // namespace game
