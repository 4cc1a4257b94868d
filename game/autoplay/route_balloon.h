#pragma once

#include "game/autoplay/player.h"

namespace game {

// The balloon game as a child plays it: the balloon that has floated highest is popped first,
// a coin balloon before any other. To win, it pops on to the win pop-up; to lose, it pops a
// few and then watches a balloon float up to the bunting.
void play_balloon(Player& player, bool win);

}  // namespace game
