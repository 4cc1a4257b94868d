#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/autoplay/player.h"
#include "game/autoplay/route_order.h"

namespace game {

// How many times the book route first takes a wrong choice at each step, in the order of
// kDishFieldNames: shape, boil, beef, carrot, corn, capsicum, onion, tomato.
using BookMistakes = DishFieldCounts;

// The steps of the option --mistakes, split by commas, a step named once for every wrong choice
// ("tomato,tomato,shape"); an empty list makes none. Nothing when a name is not a step; `why`
// then names it.
std::optional<BookMistakes> parse_mistakes(std::string_view list, std::string* why = nullptr);

// Whether the recipe book has that page (counted from 1).
bool is_book_page(int page);

// The recipe book from the splash: the book mode (bought with coins from the coin shop's videos
// when it is still locked), recipe page `options.page` (a page behind a padlock played once by
// its video), and the dish the page shows: its shape, its packet for the boiling pot and its
// topping of each of the six categories. At each step `options.mistakes` names, a wrong choice
// comes first: a topping's wrong pieces are followed by the right topping; the shape and the
// packet cannot be chosen again, so the wrong one is cooked. When the points bar fails, the
// level-failed pop-up's video fills it again and the dish goes on, to the stars the bar gives,
// the coin shower and back to the mode selection. A page that is not in the book or a step
// that is not one ends the route stuck at once, with a log line that says why.
void play_book_route(Player& player, const RouteOptions& options);

}  // namespace game
