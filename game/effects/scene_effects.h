#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/interaction/notification.h"

namespace game {

// A background that scrolls sideways for ever, wrapping every 1/speed seconds; its two named
// particle effects ("collision", "partical1") play in front of it.
class bgScrollling : public engine::Component {
public:
    float speed = 0.1f;
    engine::Vec2 savedOffset{};

    void start() override;
    void update() override;
    void on_disable() override;
};

class FinalScene;

// Tap-to-eat: each press on the food takes a bite where the finger is.
class EatScript : public engine::Component {
public:
    // Only z is read: the depth of the pointer's world point.
    engine::Vec3 screenPoint{0, 0, 10};
    engine::Vec3 offset{};
    Notification ActionDownEvent, ActionMoveEvent, ActionUpEvent;
    // Not used.
    int i = 0;
    engine::Ref<FinalScene> fsScript;

    void fields(engine::FieldList& f) const override { f.add("fsScript", fsScript); }
    void on_pointer_down() override;
    void on_pointer_up() override;
};

// The plate of the last scene: bites are made only over the food, with a munch.
class FinalScene : public engine::Component {
public:
    // The bite mark put where the food was bitten (it masks the food there).
    engine::Prefab DepthMask;

    void AddMask(float x, float y);
};

}  // namespace game
