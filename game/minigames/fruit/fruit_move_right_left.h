#pragma once

#include "engine/object.h"

namespace game {

// A one-off sideways sway when its object is shown: to X_Left_Pose, a second's rest, then to
// X_Right_Pose (local x), each move taking Time seconds.
class Fruit_Move_Right_Left : public engine::Component {
public:
    float X_Left_Pose = 0, X_Right_Pose = 0;
    float Time = 1;

    void on_enable() override;

private:
    engine::Sequence Sway();
};

}  // namespace game
