/*
 * Chooses the camera's view from the rounded screen ratio, then resizes the backgrounds to fill
 * it. The ratio last fitted is remembered, so the whole fit runs again only when the rounded ratio
 * changes. The backgrounds also check the view themselves each frame.
 */
#include "game/core/multi_rez.h"

#include <algorithm>
#include <cmath>

#include "engine/render.h"
#include "engine/world.h"

namespace game {

namespace {
constexpr float kWideHalfHeight = 3.6f;
constexpr float kSixteenNine = 1.7777778f;
}  // namespace

float screen_ratio(engine::Vec2 screen) {
    // A screen without height gives 0 rather than a division by zero.
    if (screen.y <= 0) return 0;
    return std::round(screen.x / screen.y * 100) / 100;
}

void MultiRez::Fit_Canvases(float r) {
    // A 16:9 screen rounds to 1.78, just above the constant, and so matches the height.
    float match = r < kSixteenNine ? 0.0f : 1.0f;
    for (auto& object : world().objects())
        if (!object->destroyed())
            if (auto canvas = object->component<engine::Canvas>()) canvas->match_width_or_height = match;
}

// Width is half-height times ratio times two: 4:3 rounds to 1.33, and 4.8 x 1.33 x 2 is about
// 12.8. Order matters, as each test relies on the ones above having failed.
float MultiRez::Half_Height_For(float r) {
    if (r < 1.3f) return 7.2f;
    if (r < 1.4f) return 4.8f;
    if (r <= 1.5f) return 4.2f;
    if (r <= 1.6f) return 4.0f;
    if (r < 1.7f) return 3.8f;
    if (r < 1.8f) return 3.6f;
    if (r < 1.9f) return 3.5f;
    return 0;
}

void MultiRez::awake() {
    if (auto camera = component<engine::Camera>()) camera->fits_screen = true;
}

void MultiRez::start() { Fit(); }

void MultiRez::update() {
    // Both sides went through the same rounding, so exact comparison works; the initial -1 matches
    // no real ratio.
    if (screen_ratio(world().screen_size()) != fitted_ratio_) Fit();
}

void MultiRez::Fit() {
    auto camera = component<engine::Camera>();
    if (!camera) return;
    float r = screen_ratio(world().screen_size());
    fitted_ratio_ = r;
    if (fit_all_canvases) Fit_Canvases(r);
    Fit_Camera(*camera, r);
    // The backgrounds follow the new view in the same frame, whichever starts first.
    for (auto& object : world().objects())
        if (!object->destroyed())
            if (auto cover = object->component<Background_Cover>()) cover->Cover();
}

void MultiRez::Fit_Camera(engine::Camera& camera, float r) {
    float half = Half_Height_For(r);
    if (half > 0) {
        camera.half_height = half;
        // Clears the fixed aspect that the wide case below may have set before the window changed
        // shape.
        camera.aspect = 0;
        if (r < 1.3f) transform().set_position({0, 0, -10});
        if (blackLayer) blackLayer->set_active(false);
        return;
    }
    // In this case the camera keeps the view it already has.
    if (notstreach) {
        if (blackLayer) blackLayer->set_active(true);
    } else {
        camera.half_height = kWideHalfHeight;
        camera.aspect = kSixteenNine;
    }
    for (const auto& canvas : {canvasObj1, canvasObj2})
        if (canvas)
            if (auto c = canvas->component<engine::Canvas>()) c->match_width_or_height = 1;
}

}  // namespace game

namespace game {

void Background_Cover::start() { Cover(); }

void Background_Cover::update() { Cover(); }

void Background_Cover::Cover() {
    engine::Camera* camera = world().main_camera();
    if (!camera || Picture.x <= 0 || Picture.y <= 0) return;
    // The larger of the two ratios covers both directions, and 1 is the floor. A 4:3 view 9.6 high
    // over a 7.2 picture gives 1.33.
    float cover = std::max({1.0f, 2 * camera->half_width() / Picture.x, 2 * camera->half_height / Picture.y});
    engine::Vec3 s = transform().local_scale();
    if (s.x != cover || s.y != cover) transform().set_local_scale({cover, cover, s.z});
}

}  // namespace game
