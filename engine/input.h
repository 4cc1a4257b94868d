#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math.h"

namespace engine {

// What the player's hands are doing this frame. The platform fills it before each frame;
// the world clears the "this frame" edges after it.
struct Input {
    // Screen position in pixels, origin at the top left, y down.
    Vec2 pointer_position{};
    bool pointer_held = false;
    bool pointer_pressed_this_frame = false;
    bool pointer_released_this_frame = false;

    // Device tilt in units of g (x to the right, y up the screen).
    Vec3 acceleration{0, -1, 0};

    bool back_held = false;
    bool back_pressed_this_frame = false;
    bool back_released_this_frame = false;

    bool multi_touch_enabled = false;
    // False while the game is in the background (the window lost focus, the app was paused).
    bool has_focus = true;

    void press(Vec2 at) {
        pointer_position = at;
        if (!pointer_held) pointer_pressed_this_frame = true;
        pointer_held = true;
    }
    void move(Vec2 to) { pointer_position = to; }
    // The device leant x g sideways and z g away from the player; gravity keeps its length of
    // 1 g, the rest of it pointing down the screen.
    void lean(float x_g, float z_g = 0) {
        acceleration = {x_g, -std::sqrt(std::max(0.0f, 1 - x_g * x_g - z_g * z_g)), z_g};
    }
    void release() {
        if (pointer_held) pointer_released_this_frame = true;
        pointer_held = false;
    }
    void back_down() {
        if (!back_held) back_pressed_this_frame = true;
        back_held = true;
    }
    void back_up() {
        if (back_held) back_released_this_frame = true;
        back_held = false;
    }
    // The back key's release this frame, for the one script that acts on it: it is gone for
    // everyone after, so one press does one thing.
    bool take_back() {
        bool released = back_released_this_frame;
        back_released_this_frame = false;
        return released;
    }
    void end_frame() {
        pointer_pressed_this_frame = pointer_released_this_frame = false;
        back_pressed_this_frame = back_released_this_frame = false;
    }
};

}  // namespace engine
