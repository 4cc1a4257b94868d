#include "game/interaction/tilt_to_pour.h"

#include <cmath>

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/world.h"

namespace game {

float Tilt_Value(float acceleration_x) {
    // In double, so that a lean of exactly 0.2 g counts as the full 1 it is.
    double a = acceleration_x;
    if (std::fabs(a) < 0.05 || a >= -0.01) return 0;
    double v = (std::fabs(a) - 0.05) / 0.15;
    return v >= 1 ? static_cast<float>(v) : 0;
}

void Tilt_To_Pour::update() {
    // An unwired item looks the scene's controller up once, not on every frame it is parked.
    if (!Controller) Controller = find_step_controller(Controller);
    auto controller = Controller;
    if (!controller) {
        if (!reported_missing_) engine::log_error(game_object().name + ": no step controller to tilt for");
        reported_missing_ = true;
        return;
    }
    if (!controller->get_till_check()) return;

    float t = Tilt_Value(world().input().acceleration.x);
    engine::Vec3 e = transform().local_euler();
    transform().set_local_euler({e.x, e.y, e.z + t * ROTATE_AMOUNT});

    // The turn as the engine reports it, 0 to 360.
    float z = std::fmod(transform().euler().z, 360.0f);
    if (z < 0) z += 360;
    for (const Tilt_Pour& row : table_) {
        if (row.item_name != game_object().name || z < row.threshold) continue;
        if (!controller->start_step(row.step) && !reported_unknown_)
            engine::log_error(game_object().name + ": the step controller cannot start " + std::string(row.step.name()));
        if (auto box = component<engine::BoxCollider>()) box->set_enabled(false);
        reported_unknown_ = true;
        return;
    }
}

}  // namespace game
