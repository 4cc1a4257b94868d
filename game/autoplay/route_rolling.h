#pragma once

#include "game/autoplay/player.h"

namespace game {

// The rolling scene: rolls the pin back and forth over the dough in real moving strokes, lifting
// the hand once on the way, until the bar is full; then taps Next.
void play_rolling(Player& player);

// The cutter scene of shapes 1 to 3: flips the towel away, carries the mold onto the first place
// and presses it, then onto the second and presses again, taps both arrows, then Next.
void play_molds(Player& player);

// What follows the ingredients scene for the shapes that are rolled: the rolling scene, then the
// cutters for shapes 1 to 3. Shapes 4 and 5 leave it at the shaping scene's load, shape 6 (whose
// dough is not rolled) at once.
void play_rolling_and_molds(Player& player);

}  // namespace game
