/*
 * Follows one press from finger down to finger up, changing the sprite before running the matching
 * action.
 */
#include "game/interaction/press_hold_button.h"

#include "engine/render.h"

namespace game {

void Press_Hold_Button::Show_Look(bool down) {
    const std::string& look = down ? down_sprite : up_sprite;
    if (look.empty()) return;
    if (auto sprite = component<engine::SpriteRenderer>()) sprite->sprite = look;
}

void Press_Hold_Button::on_pointer_down() {
    held_ = true;
    Show_Look(true);
    if (on_press) on_press();
}

void Press_Hold_Button::on_pointer_up() {
    // After on_disable has cleared held_, a late finger-up ends here and on_release does not run.
    if (!held_) return;
    held_ = false;
    Show_Look(false);
    if (on_release) on_release();
}

void Press_Hold_Button::on_disable() {
    held_ = false;
    Show_Look(false);
}

}  // namespace game
