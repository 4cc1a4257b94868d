#pragma once

#include <functional>

#include "engine/object.h"

namespace game {

// A button drawn in the kitchen itself (the egg's crack button): a press on its collider runs
// its action at once, so a small finger never has to aim a release. It answers one press each
// time it is shown: a child hammering on it cracks one egg, not two.
class World_Tap_Button : public engine::Component {
public:
    std::function<void()> on_tap;

    void on_enable() override { armed_ = true; }
    void on_pointer_down() override {
        if (!armed_ || !on_tap) return;
        armed_ = false;
        on_tap();
    }

private:
    bool armed_ = true;
};

}  // namespace game
