/*
 * Catches the mold when it enters this place's trigger, settles it there over half a second and
 * then hands over to the press button, whose press the controller answers.
 */
#include "game/kitchens/molds/donut_collider_shape_making_kx.h"

#include "engine/physics.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/interaction/drag_variants.h"
#include "game/kitchens/molds/world_press_button.h"

namespace game {

void Donut_Collider_Shape_Making_KX::on_trigger_enter(engine::GameObject& other) {
    if (game_object().name != Game_Object || other.name != Col_Game_Object) return;
    start_sequence(Place_Mold(other.ref()));
}

void Donut_Collider_Shape_Making_KX::fields(engine::FieldList& f) const {
    f.add("Hand", Hand).add("Hand_Mold_Btn", Hand_Mold_Btn);
}

engine::Sequence Donut_Collider_Shape_Making_KX::Place_Mold(engine::Ref<engine::GameObject> mold) {
    // The drag goes before the move starts, so the finger and the tween do not both set the
    // position.
    engine::destroy(mold->component<Drag_Donut_Shape_4_KX>());
    if (auto box = component<engine::BoxCollider>()) box->set_enabled(false);
    engine::tween_local_move(mold, {Pose_X, Pose_y, 0}, 0.5);
    Hand->set_active(false);
    co_await engine::wait(0.5);

    // The mold may have been destroyed during the wait.
    if (!mold) co_return;
    if (auto button = mold->component<World_Press_Button>()) button->set_enabled(true);
    Hand_Mold_Btn->set_active(true);
}

}  // namespace game
