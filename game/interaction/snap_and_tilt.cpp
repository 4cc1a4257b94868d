/*
 * A matching touch parks the item and opens two ways to pour: a tilt, handled by the tilt
 * component, or a tap, looked up here in the item's table. Both start a step on the scene's
 * controller. down_btn links the halves: parking sets it last, and presses before that do nothing.
 */
#include "game/interaction/snap_and_tilt.h"

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/tween.h"
#include "game/interaction/tilt_to_pour.h"

namespace game {

void Snap_And_Tilt_Receiver::on_trigger_enter(engine::GameObject& other) { start_sequence(Snap(other.ref())); }

engine::Sequence Snap_And_Tilt_Receiver::Snap(engine::Ref<engine::GameObject> other) {
    co_await engine::wait(0.01);
    if (!other || game_object().name != Game_Object || other->name != Col_Game_Object) co_return;

    // The item no longer follows the finger and will not go back when it is let go.
    remove_(game_object());
    engine::tween_local_move(game_object(), {x_pos, y_pos, 0}, 0);
    Hand->set_active(false);
    till_indication->set_active(true);
    if (Tap_Hand) Tap_Hand->set_active(true);
    // Tilting needs both this component enabled and the controller's till_check set below, since
    // its update returns early while the flag is off.
    if (auto tilt = component<Tilt_To_Pour>())
        tilt->set_enabled(true);
    else
        engine::log_error(game_object().name + ": parked, but it has no tilt component to pour with");
    if (auto controller = find_step_controller(Controller))
        controller->set_till_check(true);
    else
        engine::log_error(game_object().name + ": parked, but there is no step controller in the scene");
    down_btn = true;
}

void Snap_And_Tilt_Receiver::on_pointer_down() {
    if (!down_btn) return;
    // The first row with this item's name decides, and uses up the tap even if the step cannot
    // start. With no such row, down_btn stays set and the collider stays on.
    for (const Tap_Pour& row : taps_) {
        if (row.item_name != game_object().name) continue;
        if (auto box = component<engine::BoxCollider>()) box->set_enabled(false);
        auto controller = find_step_controller(Controller);
        if (!controller)
            engine::log_error(game_object().name + ": tapped, but there is no step controller in the scene");
        else if (!controller->start_step(row.step))
            engine::log_error(game_object().name + ": the step controller cannot start " + std::string(row.step.name()));
        down_btn = false;
        return;
    }
}

}  // namespace game
