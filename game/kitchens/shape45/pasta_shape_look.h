#pragma once

#include <string>
#include <vector>

#include "engine/object.h"

namespace game {

// Gives a piece of the shaping scene its look for the chosen pasta shape: its picture and, when
// it is animated, the animation state it plays. Entries go by shape, counting from 1; an empty
// entry, or a shape the lists do not reach, keeps what the scene gave the piece.
class Pasta_Shape_Look : public engine::Component {
public:
    std::vector<std::string> Sprites, States;

    void awake() override;
};

}  // namespace game
