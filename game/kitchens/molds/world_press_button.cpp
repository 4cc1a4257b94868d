/*
 * Passes presses and releases on to the callbacks, with held_ tying a release to its press.
 */
#include "game/kitchens/molds/world_press_button.h"

#include "engine/physics.h"
#include "engine/render.h"

namespace game {

void World_Press_Button::on_pointer_down() {
    // Set before on_down runs: if that callback disables the button, on_disable clears held_ and
    // the later release runs no on_up.
    held_ = true;
    if (on_down) on_down();
}

void World_Press_Button::on_pointer_up() {
    if (!held_) return;
    held_ = false;
    if (on_up) on_up();
}

void Switch_Off_Button(engine::GameObject& button) {
    if (auto own = button.component<World_Press_Button>()) own->set_enabled(false);
    if (auto own = button.component<engine::Button>()) own->interactable = false;
    if (auto box = button.component<engine::BoxCollider>()) box->set_enabled(false);
    if (auto image = button.component<engine::Image>()) image->raycast_target = false;
}

}  // namespace game
