/*
 * Settles the cutter on a cutting place. A trigger contact starts Place_Mold, which checks both
 * names, ends the drag, glides the cutter to its pose and, half a second later, enables its press
 * button and hint.
 */
#include "game/kitchens/shape45/glaze_donut_3_collider_shape_making_kx.h"

#include "engine/physics.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/interaction/drag_variants.h"
#include "game/interaction/press_hold_button.h"

namespace game {

void Glaze_Donut_3_Collider_Shape_Making_KX::fields(engine::FieldList& f) const {
    f.add("Hand", Hand).add("Hand_Mold_Btn", Hand_Mold_Btn);
}

void Glaze_Donut_3_Collider_Shape_Making_KX::on_trigger_enter(engine::GameObject& other) {
    start_sequence(Place_Mold(other.ref()));
}

engine::Sequence Glaze_Donut_3_Collider_Shape_Making_KX::Place_Mold(engine::Ref<engine::GameObject> mold) {
    if (game_object().name != Game_Object || mold->name != Col_Game_Object) co_return;

    destroy(mold->component<Drag_Glaze_Donut_3_Shape_KX>());
    // The place takes the cutter once, so its own trigger goes off too.
    component<engine::BoxCollider>()->set_enabled(false);
    engine::tween_local_move(mold, {Pose_X, Pose_y, 0}, 0.5);
    Hand->set_active(false);
    co_await engine::wait(0.5);

    // The cutter may be destroyed during the wait, so the reference is tested again.
    if (!mold) co_return;
    mold->component<Press_Hold_Button>()->set_enabled(true);
    Hand_Mold_Btn->set_active(true);
}

}  // namespace game
