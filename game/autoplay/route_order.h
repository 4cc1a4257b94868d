#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/autoplay/player.h"

namespace game {

// The fields of a dish as the routes' options name them, in the order of the dish record: the
// shape, the vegetable for the boiling pot and one topping per category.
inline constexpr std::array<std::string_view, 8> kDishFieldNames{"shape", "boil",     "beef",  "carrot",
                                                                 "corn",  "capsicum", "onion", "tomato"};

// How often each field is named in a comma-separated list of the names ("tomato,shape,tomato");
// nothing when a name is unknown, which `unknown` then holds.
using DishFieldCounts = std::array<int, kDishFieldNames.size()>;
std::optional<DishFieldCounts> count_dish_fields(std::string_view list, std::string* unknown = nullptr);

// The fields --match names. A set bit: the route makes that field as ordered.
using MatchFields = unsigned;
// "all", "none" or a comma-separated list of the names; nothing when a name is unknown.
std::optional<MatchFields> parse_match(std::string_view list);

// The route's options for cooking the order the customer gave, as its card shows it: the shape,
// the boiling ingredient and one topping of each category as ordered in the fields of `match`,
// and another variant in the others; the rest as given.
RouteOptions cook_as_ordered(Player& player, const RouteOptions& options, MatchFields match);

// The order scene from the ringing telephone to the dish selection.
void play_order_scene(Player& player);
// The customer's call in the order scene, then the dish made from the order (the fields in
// `match` as ordered, the others not): the shape and the packet as the kitchens before would have
// left them, the toppings put on in the topping scene and its Next to the decoration; then one
// decoration, Next to the judges, the star button, the stars and the coins, to the mode selection.
void play_decoration_route(Player& player, MatchFields match);
// The decoration scene once the topping scene's Next has brought the dish: one decoration, Next
// to the judges, the star button, the stars and the coins, to the mode selection.
void play_decoration(Player& player);

}  // namespace game
