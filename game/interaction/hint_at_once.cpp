#include "game/interaction/hint_at_once.h"

#include "engine/input.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "game/interaction/hint_and_guards.h"

namespace game {

Hint_Timing::Moment Hint_Timing::next(const engine::World& world) {
    const engine::Input& input = world.input();
    if (Wating_for_hint_script::popup_value != 0 || input.pointer_held || input.pointer_pressed_this_frame) {
        waited = 0;
        return Moment::Hide;
    }
    if (input.pointer_released_this_frame) waited = 0;
    waited += world.delta_time();
    return waited >= delay ? Moment::Show : Moment::Wait;
}

void Hint_At_Once::on_enable() {
    timing_.waited = 0;
    if (hint_hand) hint_hand->set_active(false);
}

namespace {

// Shown, and its touch area (if it has one) on.
bool answers(const engine::Ref<engine::GameObject>& target) {
    if (!target) return true;
    if (!target->active_in_hierarchy()) return false;
    auto box = target->component<engine::BoxCollider>();
    return !box || box->enabled();
}

bool shown(const engine::Ref<engine::GameObject>& hand) { return hand && hand->active_self(); }

}  // namespace

void Hint_At_Once::update() {
    timing_.delay = delay;
    if (Rides_On) {
        engine::Vec3 at = Rides_On->transform().position();
        engine::Vec3 own = transform().position();
        transform().set_position({at.x, at.y, own.z});
    }
    if (!answers(Target) || shown(Gives_Way_To)) {
        hint_hand->set_active(false);
        timing_.waited = 0;
        return;
    }
    Hint_Timing::Moment moment = timing_.next(world());
    if (moment == Hint_Timing::Moment::Hide)
        hint_hand->set_active(false);
    else if (moment == Hint_Timing::Moment::Show && !hint_hand->active_self())
        hint_hand->set_active(true);
}

void One_Hint_At_A_Time::start() {
    if (auto book_hand = world().find("Hint_Hand_Book")) book_hand->set_active(false);
}

}  // namespace game
