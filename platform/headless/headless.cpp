/*
 * Runs a world without a window, in steps of one fixed length, and plays the part of the player's
 * hand. Each touch or back event is put into the world's input and followed by a step, so the game
 * sees it before the next one arrives. Tilting only sets the input and waits for a later step.
 */
#include "platform/headless/headless.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/services.h"
#include "engine/world.h"

namespace platform::headless {

using engine::Vec2;
using engine::Vec3;

void load_clip_lengths(engine::World& world, const std::string& audio_dir) {
    if (auto* silent = dynamic_cast<engine::SilentAudio*>(&world.audio())) silent->load_lengths(audio_dir);
}

// Returns 0 when the game quits and 3 when the time runs out; a limit of zero or less means none.
// Quitting is tested first, so a quit on the last allowed step still gives 0.
int run(engine::World& world, double max_seconds) {
    while (!world.services().quit_requested()) {
        if (max_seconds > 0 && world.time() >= max_seconds) return 3;
        world.step(kFrameSeconds);
    }
    return 0;
}

void step_frames(engine::World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.step(kFrameSeconds);
}

// --- Hand ---

void Hand::frame() { world_.step(kFrameSeconds); }

// Without a main camera the output is left untouched and the callers send no input.
bool Hand::to_screen(Vec3 point, Vec2& screen) const {
    engine::Camera* camera = world_.main_camera();
    if (!camera) {
        engine::log_warning("headless hand: no main camera to reach a world point through");
        return false;
    }
    screen = camera->world_to_screen(point);
    return true;
}

void Hand::press(Vec2 screen) {
    world_.input().move(screen);
    world_.input().press(screen);
    frame();
}

bool Hand::press_world(Vec3 point) {
    Vec2 s;
    if (!to_screen(point, s)) return false;
    press(s);
    return true;
}

void Hand::move(Vec2 screen) {
    world_.input().move(screen);
    frame();
}

bool Hand::move_world(Vec3 point) {
    Vec2 s;
    if (!to_screen(point, s)) return false;
    move(s);
    return true;
}

void Hand::release() {
    world_.input().release();
    frame();
}

void Hand::tap(Vec2 screen) {
    press(screen);
    release();
}

bool Hand::tap_world(Vec3 point) {
    Vec2 s;
    if (!to_screen(point, s)) return false;
    tap(s);
    return true;
}

// Takes one frame per point and one for the release: three points use four frames. With hold set,
// the press stays down until a later release.
void Hand::drag(std::span<const Vec2> path, bool hold) {
    if (path.empty()) return;
    press(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) move(path[i]);
    if (!hold) release();
}

bool Hand::drag_world(std::span<const Vec3> path, bool hold) {
    // All points are converted before the press, so a missing camera cannot leave a drag half
    // done. The path does not follow a camera that moves during the drag.
    std::vector<Vec2> screen(path.size());
    for (std::size_t i = 0; i < path.size(); ++i)
        if (!to_screen(path[i], screen[i])) return false;
    drag(screen, hold);
    return true;
}

void Hand::drag_line(Vec2 from, Vec2 to, int steps, bool hold) {
    // At least one step, which also avoids dividing by zero. Four steps from 0 to 100 give the
    // five points 0, 25, 50, 75 and 100.
    steps = std::max(1, steps);
    std::vector<Vec2> path;
    path.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        path.push_back({engine::lerp(from.x, to.x, t), engine::lerp(from.y, to.y, t)});
    }
    drag(path, hold);
}

void Hand::tilt(Vec3 g) { world_.input().acceleration = g; }

void Hand::tilt_x(float x_g) {
    world_.input().lean(std::clamp(x_g, -1.0f, 1.0f));
}

// Down and up get a frame each, so the world steps once with the button held.
void Hand::back() {
    world_.input().back_down();
    frame();
    world_.input().back_up();
    frame();
}

}  // namespace platform::headless
