#pragma once

#include "game/autoplay/player.h"

namespace game {

// The fruit game as a child plays it: a finger on the basket slides it under the fruit that is
// nearest the grass and away from any bomb about to land. To lose, it catches a few and then
// lets go of the basket, so a fruit lands on the grass.
void play_fruit(Player& player, bool win);

}  // namespace game
