#pragma once

#include <SDL.h>

#include "engine/input.h"

namespace platform::sdl {

// Turns the window's events into the game's hands: the mouse and the first finger are the one
// pointer, the arrow keys and a gamepad's left stick lean the device, Escape and the Android
// back key are the back key.
class InputMapper {
public:
    // A held arrow key leans the device this far (in g).
    static constexpr float kKeyLean = 0.35f;
    // A stick pushed all the way leans it this far.
    static constexpr float kStickLean = 0.5f;

    // `view` is the game's part of the output; `output_per_window` converts window points to
    // output pixels (high-DPI screens have more than one).
    void set_view(const SDL_Rect& view, float output_per_window_x, float output_per_window_y, int output_w,
                  int output_h);

    // Called at the start of a frame: the release that came in the same batch as its press
    // reaches the game now, one frame later, so that every press is seen held at least once.
    void begin_frame(engine::Input& input);
    void handle(const SDL_Event& event, engine::Input& input);
    // After the events: the lean from the keys (SDL's keyboard state, indexed by scancode)
    // and the stick.
    void end_events(engine::Input& input);
    void end_events(engine::Input& input, const Uint8* keys);

    // The device's own tilt sensor, in g, added to the keys' and the stick's lean.
    void set_device_lean(float x, float z) {
        device_x_ = x;
        device_z_ = z;
    }

    // While off (a demo playing itself), the hands on the mouse and keys change nothing.
    void set_enabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

    // Game points (inside the view, origin at its top left) from window points.
    engine::Vec2 to_game(float window_x, float window_y) const;
    engine::Vec2 finger_to_game(float nx, float ny) const;
    bool inside(engine::Vec2 game) const;

private:
    void pointer_down(engine::Vec2 at, engine::Input& input);
    void pointer_up(engine::Input& input);
    // Moves of the press's own batch wait for the next frame, so the press is routed where it began.
    void pointer_move(engine::Vec2 to, engine::Input& input);
    void open_controller(int joystick_index);

    SDL_Rect view_{0, 0, 1280, 720};
    float sx_ = 1, sy_ = 1;
    int output_w_ = 1280, output_h_ = 720;
    bool enabled_ = true;
    bool pressed_in_batch_ = false;
    bool release_deferred_ = false;
    bool move_deferred_ = false;
    engine::Vec2 deferred_move_{};
    SDL_FingerID finger_ = 0;
    bool finger_down_ = false;
    float device_x_ = 0, device_z_ = 0;
    SDL_GameController* controller_ = nullptr;
};

}  // namespace platform::sdl
