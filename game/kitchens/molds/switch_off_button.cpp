/*
 * Stops further presses on either kind of button: each component is looked up and changed only if
 * present, so one call serves kitchen objects and screen buttons.
 */
#include "game/kitchens/molds/switch_off_button.h"

#include "engine/render.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/press_hold_button.h"

namespace game {

void Switch_Off_Button(engine::GameObject& button) {
    if (auto own = button.component<Press_Hold_Button>()) own->set_enabled(false);
    if (auto own = button.component<engine::Button>()) own->interactable = false;
    scenes::kit::set_touch_area(button, false);
    if (auto image = button.component<engine::Image>()) image->raycast_target = false;
}

}  // namespace game
