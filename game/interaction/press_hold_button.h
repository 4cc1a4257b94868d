#pragma once

#include <functional>
#include <string>

#include "engine/object.h"

namespace game {

// A button drawn in the kitchen itself that answers the press and the release separately: the
// mold's knob, the hold-to-shape button, the noodle machine's start button. It sits on an object
// with a box collider; the press runs at once, so a small finger never has to aim a release, and
// the release comes wherever the finger lets go. Switching the component off makes it deaf.
class Press_Hold_Button : public engine::Component {
public:
    std::function<void()> on_press, on_release;
    // The picture while up and while held down; empty names leave the sprite as it is.
    std::string up_sprite, down_sprite;

    bool held() const { return held_; }

    void on_pointer_down() override;
    void on_pointer_up() override;
    // A button switched off or hidden while held springs back up without a release.
    void on_disable() override;

private:
    void Show_Look(bool down);

    bool held_ = false;
};

}  // namespace game
