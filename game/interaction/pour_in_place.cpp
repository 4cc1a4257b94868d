/*
 * Runs a bottle's pour as one timed coroutine, started by a touch and carried on only when both
 * names match. Virtual hooks between the waits let a derived bottle add steps. The free function
 * drives a pan's salt layer through its controller.
 */
#include "game/interaction/pour_in_place.h"

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/tween.h"
#include "game/core/sound_manager_own_kx.h"

namespace game {

void Pour_In_Place_Receiver::on_trigger_enter(engine::GameObject& other) { start_sequence(Pour(other.ref())); }

engine::Sequence Pour_In_Place_Receiver::Pour(engine::Ref<engine::GameObject> other) {
    if (!other || game_object().name != Game_Object || other->name != Col_Game_Object) {
        co_await engine::wait(0.1);
        co_return;
    }
    Matched();

    Current_Indication->set_active(false);
    // No more reports and no more presses: the bottle is pouring.
    if (auto box = component<engine::BoxCollider>()) box->set_enabled(false);
    engine::tween_scale(game_object(), {0, 0, 0}, 0);
    Active_Anim->set_active(true);
    Sound_S->set_active(true);
    Pour_Started();
    co_await engine::wait(2.5);

    Sound_S->set_active(false);
    Sound_Stopped();
    // With the default timing the slide runs from 2.5 s to 2.9 s after the match, and the hint
    // appears at 2.8 s.
    engine::tween_local_move(Next_item, {0, 0, 0}, timing_.next_item_seconds);
    co_await engine::wait(timing_.after_next_item_wait);

    Next_Indication->set_active(true);
    Poured();
    co_await engine::wait(0.1);
}

void Salt_Layer_Trigger(const engine::Ref<Salt_Step_Controller>& controller, bool show, const char* trigger) {
    if (!controller) return;
    auto layer = controller->salt_layer_in_pan();
    if (show) layer->set_active(true);
    auto animator = layer->component<engine::Animator>();
    // This path does not activate the layer, so it must already be showing.
    if (!show) animator->set_enabled(true);
    animator->set_trigger(trigger);
}

}  // namespace game
