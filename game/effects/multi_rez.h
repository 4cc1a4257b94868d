#pragma once

#include "engine/object.h"
#include "engine/ref.h"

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

    void awake() override;
    void start() override;
    void update() override;

    // The camera's half-height for a screen shape (width / height rounded to 2 decimals);
    // 0 for a shape of 1.9 and over, which keeps the 16:9 view.
    static float Half_Height_For(float ratio);

private:
    void Fit();
    float fitted_ratio_ = -1;
};

// The screen's width / height rounded to 2 decimals.
float screen_ratio(engine::Vec2 screen);

}  // namespace game
