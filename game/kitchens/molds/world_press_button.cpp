/*
 * Pairs each release with the press before it for buttons in the kitchen, and takes a button out
 * of use on request.
 */
#include "game/kitchens/molds/world_press_button.h"

#include "engine/render.h"
#include "game/interaction/kitchen_kit.h"

namespace game {

void World_Press_Button::on_pointer_down() {
    held_ = true;
    if (on_down) on_down();
}

void World_Press_Button::on_pointer_up() {
    // A release with no press held, as after on_disable has cleared it, must not run on_up.
    if (!held_) return;
    held_ = false;
    if (on_up) on_up();
}

void Switch_Off_Button(engine::GameObject& button) {
    if (auto own = button.component<World_Press_Button>()) own->set_enabled(false);
    if (auto own = button.component<engine::Button>()) own->interactable = false;
    scenes::kit::set_touch_area(button, false);
    if (auto image = button.component<engine::Image>()) image->raycast_target = false;
}

}  // namespace game
