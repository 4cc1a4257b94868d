#pragma once

#include "engine/object.h"
#include "engine/ref.h"

namespace engine {
class Camera;
}

namespace game {

// Fits the main camera on its object to the screen's shape when the scene starts: a 4:3 tablet
// sees the whole 12.8-wide picture with more above and below, a phone the usual 16:9 view, and
// a screen wider than 1.9 the 16:9 view stretched across it (or, with notstreach, the black
// layer). A window that changes shape is fitted again.
class MultiRez : public engine::Component {
public:
    engine::Ref<engine::GameObject> canvasObj1, canvasObj2;
    bool notstreach = false;
    engine::Ref<engine::GameObject> blackLayer;
    // Every canvas of the scene keeps its whole 1280 x 720 layout on screen: on a screen
    // narrower than 16:9 it matches the width, on a wider one the height.
    bool fit_all_canvases = false;

    void awake() override;
    void start() override;
    void update() override;

    // The camera's half-height for a screen shape (width / height rounded to 2 decimals);
    // 0 for a shape of 1.9 and over, which keeps the 16:9 view.
    static float Half_Height_For(float ratio);

private:
    void Fit();
    void Fit_Camera(engine::Camera& camera, float ratio);
    void Fit_Canvases(float ratio);
    float fitted_ratio_ = -1;
};

// The screen's width / height rounded to 2 decimals.
float screen_ratio(engine::Vec2 screen);

}  // namespace game

namespace game {

// A full-screen background that grows to cover the camera's view when the view is taller or
// wider than the picture (a 4:3 tablet), so no empty band shows at its edges.
class Background_Cover : public engine::Component {
public:
    // The picture's size in world units.
    engine::Vec2 Picture{12.8f, 7.2f};
    // Covers the view from the scene's first drawn frame on, not only from its first update.
    void start() override;
    void update() override;
    // Grows (or shrinks back) to the main camera's view as it is now.
    void Cover();
};

}  // namespace game
