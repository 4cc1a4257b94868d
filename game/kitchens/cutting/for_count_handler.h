#pragma once

#include "engine/object.h"

namespace game {

// Sits on a stage's group and tells the knife which stage runs: the group that became active last.
class For_Count_Handler : public engine::Component {
public:
    // The stage number, set in the scene (1 the onion, 2 the tomato).
    int Assingn_No = 0;

    void start() override;
};

}  // namespace game
