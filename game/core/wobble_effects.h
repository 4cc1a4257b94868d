#pragma once

#include "engine/object.h"

namespace game {

// Small self-running motions a prop gets when it starts. On a UI object the moves are in
// canvas units (100 to a world unit), on a world object in world units.

// A needle's wobble: 5 degrees one way at once, then back and forth to 5 the other way.
class niddle : public engine::Component {
public:
    void start() override;
};

// A jelly's squash: once wider and back, then taller and thinner, for ever.
class jellyeffect : public engine::Component {
public:
    void start() override;

private:
    void scaleeffect();
};

// The nudge of a Next button that points on: a fifth of a unit to the right and back.
class LeftArrowEffect : public engine::Component {
public:
    void start() override;
};

}  // namespace game
