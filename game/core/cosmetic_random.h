#pragma once

#include "engine/random.h"

namespace game {

// The draws of what only decorates: a glint's blinking, a shop coin's squash, a burst's little
// stars. They have a generator of their own, so that nothing the child plays (a route, a coin
// shower, a customer's order) moves because a sparkle blinked a little sooner.
engine::Random& cosmetic_random();

}  // namespace game
