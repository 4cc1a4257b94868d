/*
 * Turns a touch into a name check and, on a match, the derived class's Play, which Receive awaits
 * so that both run as one sequence. The check mode only moves the 0.01 s wait.
 */
#include "game/interaction/scale_and_animate.h"

#include "engine/physics.h"
#include "engine/tween.h"

namespace game {

void Scale_And_Animate_Receiver::on_trigger_enter(engine::GameObject& other) { start_sequence(Receive(other.ref())); }

bool Scale_And_Animate_Receiver::Names_Match(const engine::GameObject& other) const {
    return game_object().name == Game_Object && other.name == Col_Game_Object;
}

void Scale_And_Animate_Receiver::Switch_Off_Item() {
    if (auto box = component<engine::BoxCollider>()) box->set_enabled(false);
    engine::tween_scale(game_object(), {0, 0, 0}, 0);
}

engine::Sequence Scale_And_Animate_Receiver::Receive(engine::Ref<engine::GameObject> other) {
    if (check_ == Name_Check::Wait_Then_Check) {
        co_await engine::wait(0.01);
        // The other object may be gone after the wait, so it is tested before its name is read.
        if (!other || !Names_Match(*other)) co_return;
    } else if (!other || !Names_Match(*other)) {
        co_await engine::wait(0.01);
        co_return;
    }
    co_await Play(other);
}

}  // namespace game
