#pragma once

#include "game/autoplay/player.h"

namespace game {

// The cooking road from the shaped pasta to the finished dish: boiling (with the route's
// ingredient), the vegetable cutting, the sauce, the sauce on the pasta and the toppings (the
// route's, or a few of its own), each scene played once it is up, to its Next button.
void play_cooking_road(Player& player, const RouteOptions& options);
// The same road up to the topping scene, with `ingredient` for the boiling pot, for the shape
// the child chose.
void play_road_to_toppings(Player& player, int ingredient, int shape);

// The level-complete pop-ups over the finished dish: the stars' Next once it has come in, every
// big coin of the shower tapped as it lands, and the counter's Next once the earned coins are
// counted up, back to the mode selection.
void play_level_complete(Player& player);
// From the shower's first coin to the counter's Next, which goes back to the mode selection;
// each big coin tapped is traced "autoplay coin".
void play_coin_shower(Player& player);

}  // namespace game
