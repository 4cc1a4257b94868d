/*
 * Turns a wheel by the change in the finger's angle round its centre, and lets it glide to rest
 * after release. Each update finds the pointer in the world, counts the previous frame's turn
 * towards the laps, then works out and applies the new turn. Both steps share
 * glPrFltDeltaRotation, so their order matters. When the laps run out, dragging is locked for a
 * time.
 */
#include "game/effects/rotation_manager.h"

#include <cmath>

#include "engine/render.h"
#include "engine/world.h"

namespace game {

namespace {
// Touches in the strip at the bottom of the screen are left alone.
constexpr float kLowestTouch = -2.09f;
constexpr double kLockSeconds = 22;

// The shortest signed turn from `from` to `to`, -180 to 180.
float delta_angle(float from, float to) {
    // From 350 to 10 the raw difference is -340, which becomes a turn of 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}
}  // namespace

engine::Slot<engine::Ref<RotationManager>> RotationManager::Instance;

// Measured anticlockwise from the right, from 0 up to 360: straight up is 90, straight down is
// 270. Points that coincide give 0.
float RotationManager::Finger_Angle(engine::Vec3 from, engine::Vec3 to) {
    float dx = to.x - from.x, dy = to.y - from.y;
    if (std::sqrt(dx * dx + dy * dy) < 1e-15f) return 0;
    float degrees = std::atan2(dy, dx) * 180 / 3.14159265f;
    return degrees < 0 ? degrees + 360 : degrees;
}

void RotationManager::start() {
    Instance = ref<RotationManager>();
    glPlBoolCanRotate = true;
    boolCountRotations = true;
    glPrIntCurrentLaps = glPlIntLapsBeforeStopping;
    glPrFloatRotation = 0;
}

void RotationManager::update() {
    if (!IsRotate) return;
    engine::Camera* camera = world().main_camera();
    if (!camera) return;
    cur_pos = camera->screen_to_world(world().input().pointer_position, 10);
    // Returning here skips the glide too, so the wheel stands still while the pointer is in the
    // strip.
    if (cur_pos.y <= kLowestTouch) return;
    Count_Rotations();
    Turn_Wheel();
}

void RotationManager::Turn_Wheel() {
    const engine::Input& in = world().input();
    engine::Vec3 centre = object_to_be_rotated->transform().position();
    if (in.pointer_pressed_this_frame && glPlBoolCanRotate) {
        // A new press ends any glide and takes the present angle as its base, so the wheel doesn't
        // jump to the finger.
        glPrFltDeltaRotation = 0;
        glPrFltPreviousRotation = Finger_Angle(centre, cur_pos);
    } else if (in.pointer_held && glPlBoolCanRotate) {
        glPrFltCurrentRotation = Finger_Angle(centre, cur_pos);
        // The current angle goes in first, so a clockwise drag is positive: from 90 to 80 gives
        // 10.
        glPrFltDeltaRotation = delta_angle(glPrFltCurrentRotation, glPrFltPreviousRotation);
        if (std::fabs(glPrFltDeltaRotation) > glPlFltDeltaLimit)
            glPrFltDeltaRotation = std::copysign(glPlFltDeltaLimit, glPrFltDeltaRotation);
        // The full finger angle is stored even when the turn was capped, so the excess is dropped
        // and not caught up later.
        glPrFltPreviousRotation = glPrFltCurrentRotation;
        Turn_By(glPrFltDeltaRotation);
    } else {
        // Also runs while dragging is locked, even with the finger down.
        Turn_By(glPrFltDeltaRotation);
        float t = glPlFltDeltaReduce * static_cast<float>(world().delta_time());
        glPrFltDeltaRotation = engine::lerp(glPrFltDeltaRotation, 0.0f, std::fmin(1.0f, t));
    }
    glPrFltQuarterRotation += std::fabs(glPrFltDeltaRotation);
    if (glPrFltQuarterRotation >= 90) glPrFltQuarterRotation -= 90;
}

// A positive turn is clockwise on screen.
void RotationManager::Turn_By(float degrees) {
    engine::Transform& wheel = object_to_be_rotated->transform();
    wheel.set_local_euler(wheel.local_euler() - engine::Vec3{0, 0, degrees});
}

void RotationManager::Count_Rotations() {
    // Anticlockwise turns are skipped, not subtracted, so going back never undoes progress.
    if (!boolCountRotations || glPrFltDeltaRotation < 0) return;
    glPrFloatRotation += glPrFltDeltaRotation;
    if (glPrFloatRotation < 360) return;
    // The remainder carries into the next lap: 350 plus 15 leaves 5.
    glPrFloatRotation -= 360;
    glPrIntCurrentLaps -= 1;
    // A glide can complete further laps during the lock; the second test keeps them from
    // scheduling another unlock.
    if (glPrIntCurrentLaps > 0 || !glPlBoolCanRotate) return;
    glPlBoolCanRotate = false;
    invoke(kLockSeconds, [this] {
        glPlBoolCanRotate = true;
        // Counting stays off after the lock, so the wheel then turns freely until start() runs
        // again.
        boolCountRotations = false;
    });
}

void RotationManager::zoom_in() {
    engine::Transform& wheel = object_to_be_rotated->transform();
    engine::Vec3 s = wheel.local_scale();
    // Just x is tested against the limit and y takes the same step, so the two should start equal.
    if (s.x < 2) wheel.set_local_scale({s.x + 0.1f, s.y + 0.1f, 1});
}

void RotationManager::zoom_out() {
    engine::Transform& wheel = object_to_be_rotated->transform();
    engine::Vec3 s = wheel.local_scale();
    if (s.x > 0.5f) wheel.set_local_scale({s.x - 0.1f, s.y - 0.1f, 1});
}

}  // namespace game
