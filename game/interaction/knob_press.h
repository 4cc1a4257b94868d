#pragma once

#include <functional>

#include "engine/object.h"

namespace game {

// A knob or switch drawn in the kitchen itself (the stove knob): a press on its collider runs
// its action at once, so a small finger never has to aim a release. Its step switches it off
// when it has done its work.
class Knob_Press : public engine::Component {
public:
    std::function<void()> on_press;

    void on_pointer_down() override {
        if (on_press) on_press();
    }
};

}  // namespace game
