#pragma once

#include "engine/object.h"

namespace game {

// Keeps its object across scene changes. No duplicate check: a scene visited twice keeps two.
class Dont_Destroy_Object : public engine::Component {
public:
    void awake() override;
};

}  // namespace game
