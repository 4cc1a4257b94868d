#pragma once

#include <span>
#include <string>

#include "engine/math.h"

namespace engine {
class World;
}

namespace platform::headless {

// Fixed frame of the headless game: 1/60 s of game time, run as fast as the CPU allows.
constexpr double kFrameSeconds = 1.0 / 60.0;

// Lets the silent audio know how long each clip of the audio folder plays.
void load_clip_lengths(engine::World& world, const std::string& audio_dir);

// Steps the world until the game quits (returns 0) or `max_seconds` of game time have
// passed (returns 3); max_seconds <= 0 means no limit.
int run(engine::World& world, double max_seconds);

// Steps the world `frames` fixed frames.
void step_frames(engine::World& world, int frames);

// A scripted hand for headless runs: it sets the engine's input the way a finger, a tilted
// device and the back key would, and steps one fixed frame after each action so that the
// game sees it. Points are screen pixels (origin top left, y down) or, for the *_world forms,
// world points seen through the main camera; without a main camera a world point cannot be
// reached and the action is refused (false, with a log line).
class Hand {
public:
    explicit Hand(engine::World& world) : world_(world) {}

    void press(engine::Vec2 screen);
    bool press_world(engine::Vec3 point);
    void move(engine::Vec2 screen);
    bool move_world(engine::Vec3 point);
    // Lets go where the pointer is.
    void release();
    // Pressed for one frame, let go at the same point the next.
    void tap(engine::Vec2 screen);
    bool tap_world(engine::Vec3 point);
    // Presses at the first point, moves through the others one frame each, then lets go
    // (unless `hold`). An empty path does nothing.
    void drag(std::span<const engine::Vec2> screen_path, bool hold = false);
    bool drag_world(std::span<const engine::Vec3> world_path, bool hold = false);
    // Straight from `from` to `to` in `steps` moves.
    void drag_line(engine::Vec2 from, engine::Vec2 to, int steps, bool hold = false);

    // The device's tilt in units of g (takes effect at the next frame; no frame is stepped).
    void tilt(engine::Vec3 g);
    // Tilted sideways by x g, the rest of gravity down the screen.
    void tilt_x(float x_g);
    // The back key: down for one frame, up the next.
    void back();

private:
    bool to_screen(engine::Vec3 point, engine::Vec2& screen) const;
    void frame();

    engine::World& world_;
};

}  // namespace platform::headless
