#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "game/autoplay/player.h"

namespace game {

// One topping the player puts on the pasta: its category (1 meat, 2 carrot, 3 corn, 4 capsicum,
// 5 onion, 6 tomato) and its choice in that category's grid (from 1).
struct ToppingPick {
    int category = 0;
    int choice = 0;
};

// The toppings of the option --toppings, "category:choice" pairs split by commas ("1:2,6:1").
// Nothing when the list is empty, a pair is not two whole numbers, or a number is outside the
// grids; `why` then says what is wrong.
std::optional<std::vector<ToppingPick>> parse_toppings(std::string_view list, std::string* why = nullptr);

// The picks a route makes when it is given none: pieces of three categories.
inline constexpr std::string_view kDefaultToppings = "1:1,2:2,6:3";

// The topping scene from its first category to its Next button: each pick is chosen, prepared
// (the meat flipped when it asks) and a few of its pieces are carried onto the pasta.
void play_toppings(Player& player, const std::vector<ToppingPick>& picks);

// The steps of it, for a route that goes its own way through the scene:
// the pick's category and its button, then its preparation, until the plate is back;
void choose_topping(Player& player, const ToppingPick& pick);
// the same in two: the category's button, until its grid of toppings is up (the grid), and a
// topping button of that grid, by its name;
engine::Ref<engine::GameObject> open_category(Player& player, int category);
void take_topping(Player& player, std::string_view button);
// one piece pressed out of the chosen topping's bowl and let go this far from the pasta's middle;
void put_piece(Player& player, engine::Vec3 from_middle);
// a few pieces over the pasta, a little beside those of the picks before (`pick` counts from 0).
void sprinkle(Player& player, std::size_t pick);

}  // namespace game
