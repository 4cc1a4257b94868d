#include "game/kitchens/noodle_machine/coll_6_shape_full_dough.h"

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/press_hold_button.h"
#include "game/kitchens/noodle_machine/controller.h"
#include "game/kitchens/noodle_machine/drags.h"

namespace game {

namespace {

// The sheet is lifted over the feed slot, shrinking a little, and let down half into it, drawn
// behind the machine's front (which the scene draws at 20) and over the noodles (18).
constexpr engine::Vec3 kOverSlot{0, 6.17f, 0};
constexpr engine::Vec3 kFedScale{0.7f, 0.7f, 0};
constexpr engine::Vec3 kInSlot{0, 4.96f, 0};
constexpr int kBehindFront = 19;
// The lid drops onto the slot.
constexpr engine::Vec3 kLidOn{0.02f, 2.331f, 0};

}  // namespace

void Coll_6_Shape_Full_Dough::fields(engine::FieldList& f) const { f.add("Hand", Hand); }

engine::Sequence Coll_6_Shape_Full_Dough::Play(engine::Ref<engine::GameObject>) {
    destroy(component<Drag_6_Shape_Making>());
    engine::tween_local_move(game_object(), kOverSlot, 0.5);
    engine::tween_scale(game_object(), kFedScale, 0.5);
    scenes::kit::set_touch_area(game_object(), false);
    Hand->set_active(false);
    co_await engine::wait(0.5);

    // Into the slot, behind the machine's front.
    component<engine::SpriteRenderer>()->order = kBehindFront;
    engine::tween_local_move(game_object(), kInSlot, 0.5);
    co_await engine::wait(0.5);

    Six_Shape_Making_Pasta* machine = Six_Shape_Making_Pasta::_inst.try_get();
    if (!machine) {
        engine::log_line(game_object().name + ": fed in, but the scene has no Six_Shape_Making_Pasta");
        co_return;
    }
    machine->Machine_on_btn->component<Press_Hold_Button>()->set_enabled(true);
    engine::tween_local_move(machine->Machine_Cap, kLidOn, 0.5).ease(engine::Ease::InBounce);
    machine->Machine_Btn_Hand->set_active(true);
    machine->VO_Press_Btn->play();
}

}  // namespace game
