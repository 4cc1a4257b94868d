#pragma once

#include "game/autoplay/player.h"

namespace game {

// The boiling scene, from the stove's knob to its Next button: the jug is poured by a tilt when
// the child chose an odd shape and by a tap for an even one, as a child does either; `ingredient`
// is the grid's button number of the vegetable that goes into the pot.
void play_boiling(Player& player, int ingredient = 1, int shape = 1);

}  // namespace game
