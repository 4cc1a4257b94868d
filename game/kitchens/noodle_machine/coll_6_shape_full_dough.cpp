#include "game/kitchens/noodle_machine/coll_6_shape_full_dough.h"

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/kitchens/noodle_machine/drags.h"
#include "game/interaction/press_hold_button.h"
#include "game/kitchens/noodle_machine/controller.h"

namespace game {

void Coll_6_Shape_Full_Dough::fields(engine::FieldList& f) const { f.add("Hand", Hand); }

engine::Sequence Coll_6_Shape_Full_Dough::Play(engine::Ref<engine::GameObject>) {
    destroy(component<Drag_6_Shape_Making>());
    engine::tween_local_move(game_object(), {0, 6.17f, 0}, 0.5);
    engine::tween_scale(game_object(), {0.7f, 0.7f, 0}, 0.5);
    component<engine::BoxCollider>()->set_enabled(false);
    Hand->set_active(false);
    co_await engine::wait(0.5);

    // Into the slot, behind the machine's front.
    component<engine::SpriteRenderer>()->order = 19;
    engine::tween_local_move(game_object(), {0, 4.96f, 0}, 0.5);
    co_await engine::wait(0.5);

    Six_Shape_Making_Pasta* machine = Six_Shape_Making_Pasta::_inst.try_get();
    if (!machine) {
        engine::log_line(game_object().name + ": fed in, but the scene has no Six_Shape_Making_Pasta");
        co_return;
    }
    machine->Machine_on_btn->component<Press_Hold_Button>()->set_enabled(true);
    engine::tween_local_move(machine->Machine_Cap, {0.02f, 2.331f, 0}, 0.5).ease(engine::Ease::InBounce);
    machine->Machine_Btn_Hand->set_active(true);
    machine->VO_Press_Btn->play();
}

}  // namespace game
