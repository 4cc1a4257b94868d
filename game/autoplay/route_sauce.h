#pragma once

#include "game/autoplay/player.h"

namespace game {

// The sauce scene, from the stove knob to its Next button: the oil is poured by a tilt of the
// device, the soy sauce by a tap, as a child would do either.
void play_sauce(Player& player);

}  // namespace game
