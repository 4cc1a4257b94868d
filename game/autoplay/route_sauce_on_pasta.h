#pragma once

#include "game/autoplay/player.h"

namespace game {

// "8_Sauce_On_Pasta", from the pan of sauce to its Next button: the pan carried to the bowl, the
// bowl's Next, the bowl carried over the plate of pasta, and the Next on to the toppings.
void play_sauce_on_pasta(Player& player);

}  // namespace game
