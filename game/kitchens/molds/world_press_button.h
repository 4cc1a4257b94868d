#pragma once

#include <functional>

#include "engine/object.h"

namespace game {

// A button drawn in the kitchen itself (the mold's knob, an arrow on a cut piece): a press on its
// collider runs on_down at once, so a small finger never has to aim a release, and the release
// that ends that press runs on_up. Switched off (disabled), it takes no press at all.
class World_Press_Button : public engine::Component {
public:
    std::function<void()> on_down, on_up;

    void on_pointer_down() override;
    void on_pointer_up() override;
    void on_disable() override { held_ = false; }

private:
    bool held_ = false;
};

// Switches off the button on an object and its touch area: a button in the kitchen with its
// collider, or a screen button with its picture's catching of presses.
void Switch_Off_Button(engine::GameObject& button);

}  // namespace game
