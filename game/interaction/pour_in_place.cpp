/*
 * Runs a bottle's pour as one timed sequence started by a trigger touch, calling virtual hooks at
 * fixed points along the way. The bottle classes fill those hooks with voice lines, the salt layer
 * and the controller's next step. Salt_Bottle_Coll objects share one pour count, and each keeps
 * its own number from it so that its later hooks know which pour they belong to.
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
    // A wrong pair changes nothing in the scene, and the collider stays on for the next touch.
    if (!other || game_object().name != Game_Object || other->name != Col_Game_Object) {
        co_await engine::wait(0.1);
        co_return;
    }
    Matched();

    Current_Indication->set_active(false);
    // No more reports and no more presses: the bottle is pouring.
    if (auto box = component<engine::BoxCollider>()) box->set_enabled(false);
    // The object stays active at zero size while the sequence started on it goes on.
    engine::tween_scale(game_object(), {0, 0, 0}, 0);
    Active_Anim->set_active(true);
    Sound_S->set_active(true);
    Pour_Started();
    co_await engine::wait(2.5);

    Sound_S->set_active(false);
    Sound_Stopped();
    engine::tween_local_move(Next_item, {0, 0, 0}, timing_.next_item_seconds);
    // Counted from the start of the slide: with 0.4 and 0.3 the hint appears 0.1 s before the
    // utensil arrives, with 0.1 and 0.15 it appears 0.05 s after.
    co_await engine::wait(timing_.after_next_item_wait);

    Next_Indication->set_active(true);
    Poured();
    co_await engine::wait(0.1);
}

namespace {

template <class C>
engine::Ref<C> controller_of(const engine::Ref<C>& wired, const engine::GameObject& item) {
    auto controller = find_step_controller(wired);
    if (!controller) engine::log_error(item.name + ": no step controller in the scene for the pour");
    return controller;
}

// The first trigger needs the layer active and the second needs its animator enabled, so each call
// switches that on before firing.
void Salt_Layer_Trigger(const engine::Ref<Salt_Step_Controller>& controller, bool show, const char* trigger) {
    if (!controller) return;
    auto layer = controller->salt_layer_in_pan();
    if (show) layer->set_active(true);
    auto animator = layer->component<engine::Animator>();
    if (!show) animator->set_enabled(true);
    animator->set_trigger(trigger);
}

}  // namespace

void Bottle_Coll::Poured() {
    if (Next_Prompt) {
        Next_Prompt->play();
        return;
    }
    if (auto controller = controller_of(Controller, game_object())) controller->add_egg_voice()->play();
}

engine::Slot<int> Salt_Bottle_Coll::count{0};

// Each bottle that wakes resets the shared count, so both must be awake before the first pour.
void Salt_Bottle_Coll::awake() { count = 0; }

void Salt_Bottle_Coll::Matched() {
    count += 1;
    // Kept per bottle, because the other one may raise count while this pour is still waiting.
    pour_ = count;
    cue().Celebration_s();
}

void Salt_Bottle_Coll::Pour_Started() {
    if (pour_ == 1) Salt_Layer_Trigger(controller_of(Controller, game_object()), true, "1st_anim");
}

void Salt_Bottle_Coll::Sound_Stopped() {
    if (pour_ != 2) return;
    if (auto controller = controller_of(Controller, game_object())) controller->oil_drops()->set_active(true);
}

void Salt_Bottle_Coll::Poured() {
    auto controller = controller_of(Controller, game_object());
    if (pour_ == 1) {
        V_O->play();
        Salt_Layer_Trigger(controller, false, "2nd_anim");
    } else if (pour_ == 2 && controller) {
        if (!controller->start_step("After_Oil_Function"))
            engine::log_error(game_object().name + ": the step controller has no sequence After_Oil_Function");
    }
}

void Salt_Bottle_Coll_Sauce_Make::Pour_Started() {
    Salt_Layer_Trigger(controller_of(Controller, game_object()), true, "1st_anim");
}

// Comes 2.65 s after Pour_Started: the 2.5 s pour plus the 0.15 s wait.
void Salt_Bottle_Coll_Sauce_Make::Poured() {
    Salt_Layer_Trigger(controller_of(Controller, game_object()), false, "2nd_anim");
}

}  // namespace game
