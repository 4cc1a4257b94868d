#pragma once

#include <functional>

#include "engine/object.h"

namespace game {

// A button drawn in the kitchen itself (the egg's crack button): a press on its collider runs
// its action at once, so a small finger never has to aim a release.
class World_Tap_Button : public engine::Component {
public:
    std::function<void()> on_tap;

    void on_pointer_down() override {
        if (on_tap) on_tap();
    }
};

}  // namespace game
