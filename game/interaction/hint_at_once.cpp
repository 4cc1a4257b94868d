#include "game/interaction/hint_at_once.h"

#include "engine/input.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "game/interaction/hint_and_guards.h"

namespace game {

void Hint_At_Once::on_enable() {
    waited_ = 0;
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

}  // namespace

void Hint_At_Once::update() {
    const engine::Input& input = world().input();
    if (Wating_for_hint_script::popup_value != 0 || input.pointer_held || input.pointer_pressed_this_frame ||
        !answers(Target)) {
        hint_hand->set_active(false);
        waited_ = 0;
        return;
    }
    if (input.pointer_released_this_frame) waited_ = 0;
    waited_ += world().delta_time();
    if (waited_ >= delay && !hint_hand->active_self()) hint_hand->set_active(true);
}

void One_Hint_At_A_Time::start() {
    if (auto book_hand = world().find("Hint_Hand_Book")) book_hand->set_active(false);
}

}  // namespace game
