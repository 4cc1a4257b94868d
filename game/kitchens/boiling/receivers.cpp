#include "game/kitchens/boiling/receivers.h"

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/kitchens/boiling/controller.h"

namespace game {

using engine::wait;

namespace {

void show_all(const std::vector<engine::Ref<engine::GameObject>>& list) {
    for (const auto& object : list) object->set_active(true);
}

void set_animator(const engine::Ref<engine::GameObject>& object, bool running) {
    if (auto animator = object->component<engine::Animator>()) animator->set_enabled(running);
}

}  // namespace

engine::Sequence Coll_Plate_Boiling_Pasta_Shape::Play(engine::Ref<engine::GameObject>) {
    cue().Celebration_s();
    Switch_Off_Item();
    // No shape chosen (0): the plate tips nothing in.
    int shape = GameManager::Instance().G_Pasta_Shape;
    if (shape >= 1 && shape <= static_cast<int>(Anim_Plate.size())) Anim_Plate[shape - 1]->set_active(true);
    Hand_Plate->set_active(false);
    // As long as the tip_in clip, so the raw pasta appears in the pot when the plate is gone.
    co_await wait(1.15);

    show_all(Active_Shape_in_Pan);
    co_await wait(1.5);

    auto& controller = Boiling_Pasta_Main::_inst.get();
    engine::tween_local_move(controller.Spoon_Main, {0, 0, 0}, 1);
    co_await wait(1);

    Boiling_Pasta_Main::_inst.get().Hand_Spoon->set_active(true);
}

engine::Sequence Coll_Spoon_Pasta_Boiling::Play(engine::Ref<engine::GameObject>) {
    cue().Celebration_s();
    Switch_Off_Item();
    Hand->set_active(false);
    Anim_Spoon->set_active(true);
    co_await wait(4);

    set_animator(Boiling_Pasta_Main::_inst.get().Water_In_Bowl, true);
    co_await wait(1);

    // This comes 4 + 1 = 5 seconds in, the length of the stir clip. The raw pieces stay active
    // beneath, with the cooked ones larger and one layer higher.
    show_all(Bake_Shape_In_Pan);
    Boiling_Pasta_Main::_inst.get().Water_Boiling_Particle->set_active(false);
    co_await wait(4);

    Ingrediant_Grid->set_active(true);
    if (auto rect = Ingrediant_Grid->component<engine::RectTransform>())
        engine::tween_anchor_y(rect, -231, 1.5).ease(engine::Ease::OutBounce);
    co_await wait(1.5);

    set_animator(Ingrediant_Container, true);
    // The land clip lasts 2 seconds, so the animator is stopped only once the wobble is over.
    co_await wait(2);

    set_animator(Ingrediant_Container, false);
}

engine::Slot<int> Salt_Bottle_Coll::count{0};

void Salt_Bottle_Coll::awake() { count = 0; }

void Salt_Bottle_Coll::Matched() {
    count += 1;
    pour_ = count;
    cue().Celebration_s();
}

void Salt_Bottle_Coll::Pour_Started() {
    if (pour_ == 1) Salt_Layer_Trigger(pour_controller(Controller, game_object()), true, "1st_anim");
}

void Salt_Bottle_Coll::Sound_Stopped() {
    if (pour_ != 2) return;
    if (auto controller = pour_controller(Controller, game_object())) controller->oil_drops()->set_active(true);
}

void Salt_Bottle_Coll::Poured() {
    auto controller = pour_controller(Controller, game_object());
    if (pour_ == 1) {
        V_O->play();
        Salt_Layer_Trigger(controller, false, "2nd_anim");
    } else if (pour_ == 2 && controller) {
        if (!controller->start_step(&Boiling_Pasta_Main::After_Oil_Function))
            engine::log_error(game_object().name + ": the step controller cannot start After_Oil_Function");
    }
}

}  // namespace game
