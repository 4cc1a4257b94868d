/*
 * Translates SDL events into calls on engine::Input. Per frame the order is begin_frame(),
 * handle() for each event, then end_events(), which sends the lean once. Mouse and finger share
 * one pointer path: positions are converted to game points, then go through pointer_down(),
 * pointer_move() and pointer_up(). A press sets `pressed_in_batch_`, and while that is set, later
 * moves and the release are stored instead of sent. The next begin_frame() delivers them.
 */
#include "platform/sdl/input_mapper.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {
// Stick travel below this share of its range is the hand resting on it.
constexpr float kStickDeadZone = 0.15f;

// Reads one axis as -1 to 1 with the dead zone cut out and the rest stretched, so the value starts
// from 0 at the zone's edge instead of jumping to 0.15. A reading of 0.575 gives (0.575 - 0.15) /
// 0.85 = 0.5. The clamp catches the raw value -32768, which is slightly beyond -1.
float stick(SDL_GameController* c, SDL_GameControllerAxis axis) {
    float v = SDL_GameControllerGetAxis(c, axis) / 32767.0f;
    if (std::abs(v) < kStickDeadZone) return 0;
    return std::clamp((v - std::copysign(kStickDeadZone, v)) / (1 - kStickDeadZone), -1.0f, 1.0f);
}
}  // namespace

void InputMapper::set_view(const SDL_Rect& view, float sx, float sy, int ow, int oh) {
    view_ = view;
    sx_ = sx;
    sy_ = sy;
    output_w_ = ow;
    output_h_ = oh;
}

// Scales to output pixels first and then subtracts the view's corner, which is in output pixels:
// with a scale of 2 and the view at x = 100, window x 300 becomes 500. The result can lie outside
// the view.
engine::Vec2 InputMapper::to_game(float wx, float wy) const {
    return {wx * sx_ - static_cast<float>(view_.x), wy * sy_ - static_cast<float>(view_.y)};
}

// SDL gives finger positions as 0 to 1 across the window, so they are multiplied by the output
// size instead of the window scale.
engine::Vec2 InputMapper::finger_to_game(float nx, float ny) const {
    return {nx * output_w_ - static_cast<float>(view_.x), ny * output_h_ - static_cast<float>(view_.y)};
}

bool InputMapper::inside(engine::Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x < view_.w && p.y < view_.h; }

void InputMapper::begin_frame(engine::Input& input) {
    pressed_in_batch_ = false;
    // The stored move goes out before the stored release, so the release happens where the pointer
    // ended up.
    if (move_deferred_) {
        move_deferred_ = false;
        input.move(deferred_move_);
    }
    if (release_deferred_) {
        release_deferred_ = false;
        input.release();
    }
}

void InputMapper::pointer_down(engine::Vec2 at, engine::Input& input) {
    // A press on the bars beside the picture touches nothing.
    if (!inside(at) || input.pointer_held) return;
    input.press(at);
    pressed_in_batch_ = true;
}

void InputMapper::pointer_move(engine::Vec2 to, engine::Input& input) {
    if (pressed_in_batch_) {
        // Only the latest position is kept; earlier moves of the same batch are overwritten.
        deferred_move_ = to;
        move_deferred_ = true;
    } else {
        input.move(to);
    }
}

void InputMapper::pointer_up(engine::Input& input) {
    // A press that was refused, for example on the bars, never became a held pointer, so its
    // release is dropped here.
    if (!input.pointer_held) return;
    if (pressed_in_batch_)
        release_deferred_ = true;
    else
        input.release();
}

void InputMapper::open_controller(int index) {
    // The first controller opened stays the one in use until it is removed.
    if (controller_ || !SDL_IsGameController(index)) return;
    controller_ = SDL_GameControllerOpen(index);
}

void InputMapper::handle(const SDL_Event& e, engine::Input& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index, as open_controller() needs, while for the
            // removal below it is an instance id, hence the different comparison. Both are handled
            // even when input is disabled, so `controller_` stays in step with the hardware.
            open_controller(e.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (controller_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == e.cdevice.which) {
                SDL_GameControllerClose(controller_);
                controller_ = nullptr;
            }
            return;
        default:
            break;
    }
    if (!enabled_) return;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as fingers; SDL's mouse copies of them are left out.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            pointer_down(to_game(float(e.button.x), float(e.button.y)), input);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || finger_down_) return;
            pointer_move(to_game(float(e.motion.x), float(e.motion.y)), input);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_down_) return;
            // The move comes first so that the game sees the release at the place where the button
            // was let go.
            pointer_move(to_game(float(e.button.x), float(e.button.y)), input);
            pointer_up(input);
            break;
        case SDL_FINGERDOWN:
            // One finger is the pointer; the others are ignored until it lifts.
            if (finger_down_ || input.pointer_held) return;
            // The finger is claimed even if pointer_down() refuses its position, so a second
            // finger cannot take over before this one lifts.
            finger_down_ = true;
            finger_ = e.tfinger.fingerId;
            pointer_down(finger_to_game(e.tfinger.x, e.tfinger.y), input);
            break;
        case SDL_FINGERMOTION:
            if (finger_down_ && e.tfinger.fingerId == finger_) pointer_move(finger_to_game(e.tfinger.x, e.tfinger.y), input);
            break;
        case SDL_FINGERUP:
            if (!finger_down_ || e.tfinger.fingerId != finger_) return;
            finger_down_ = false;
            pointer_move(finger_to_game(e.tfinger.x, e.tfinger.y), input);
            pointer_up(input);
            break;
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding the key counts as one press.
            if (e.key.repeat) return;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.back_down();
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.back_up();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B || e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK)
                input.back_down();
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B || e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK)
                input.back_up();
            break;
        case SDL_WINDOWEVENT:
            // A press held when the window loses the mouse ends there.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The lift of a finger or key may not arrive after the focus is gone, so both the
                // pointer and the back key are let go here.
                finger_down_ = false;
                pointer_up(input);
                input.back_up();
            }
            break;
        default:
            break;
    }
}

void InputMapper::end_events(engine::Input& input) { end_events(input, SDL_GetKeyboardState(nullptr)); }

void InputMapper::end_events(engine::Input& input, const Uint8* keys) {
    if (!enabled_) return;
    // The sources add up and are limited only at the end: a device lean of 0.6 with the right
    // arrow (0.35) and a full stick (0.5) makes 1.45, which becomes 1. Opposite arrows cancel out.
    float x = device_x_, z = device_z_;
    if (keys[SDL_SCANCODE_LEFT]) x -= kKeyLean;
    if (keys[SDL_SCANCODE_RIGHT]) x += kKeyLean;
    // Up leans the top of the device away from the player, down towards.
    if (keys[SDL_SCANCODE_UP]) z += kKeyLean;
    if (keys[SDL_SCANCODE_DOWN]) z -= kKeyLean;
    if (controller_) {
        x += stick(controller_, SDL_CONTROLLER_AXIS_LEFTX) * kStickLean;
        // SDL's vertical axis grows downwards, so it is subtracted to make stick up match the up
        // arrow.
        z -= stick(controller_, SDL_CONTROLLER_AXIS_LEFTY) * kStickLean;
    }
    x = std::clamp(x, -1.0f, 1.0f);
    z = std::clamp(z, -1.0f, 1.0f);
    input.lean(x, z);
}

}  // namespace platform::sdl
