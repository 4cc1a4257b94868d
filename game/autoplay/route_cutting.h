#pragma once

#include <string_view>

#include "game/autoplay/player.h"

namespace game {

// The vegetable cutting scene, from the onion's skin to the Next button: swipes the skin off,
// lays the onion on its side, cuts it with nine strokes down the marks, swipes the tomato's
// stalk off and cuts it with seven.
void play_vegetable_cutting(Player& player);

// One stroke of the knife down the marks of cut number `cut` of the vegetable ("Onion",
// "Tomato"), held from the top to the bottom; it waits for the knife first and for the cut after.
void cut_once(Player& player, std::string_view vegetable, int cut);

// The route `cutting`: opens the vegetable cutting scene (unless the game starts in it) and plays it.
void play_cutting_route(Player& player);

}  // namespace game
