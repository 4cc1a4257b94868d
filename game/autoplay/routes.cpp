#include "game/autoplay/routes.h"

#include "game/autoplay/player.h"
#include "game/autoplay/routes_kitchen.h"
#include "game/autoplay/routes_menus.h"
#include "game/autoplay/routes_toppings.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"

namespace game {

void register_all_routes() {
    // Free mode: splash, menu, free cooking, shape N, on to the shelf game.
    register_route("free", [](Player& player, const RouteOptions& options) {
        play_to_dish_selection(player, Mode::Free);
        choose_shape(player, Mode::Free, options.shape);
        play_first_kitchen(player);
    });
    // Book mode: recipe page 1, shape N, on to the ingredients.
    register_route("book", [](Player& player, const RouteOptions& options) {
        play_to_dish_selection(player, Mode::Book, 1);
        choose_shape(player, Mode::Book, options.shape);
        play_first_kitchen(player);
    });
    // The topping scene by itself, on a plate of shape N with the first boiling ingredient, in
    // free mode: the toppings asked for (or a few of its own), then Next.
    register_route("toppings", [](Player& player, const RouteOptions& options) {
        std::string_view list = options.toppings.empty() ? kDefaultToppings : std::string_view(options.toppings);
        std::optional<std::vector<ToppingPick>> picks = parse_toppings(list);
        if (!picks) player.wait_until("a list of toppings", [] { return false; });
        GameManager& game = GameManager::Instance();
        game.G_Pasta_Shape = options.shape;
        game.G_Ingrediants = 1;
        game.G_Simple_Mode = 1;
        player.load_scene(scene::Pasta_Toppings);
        play_toppings(player, *picks);
    });
    // Order mode: to the customer's telephone order.
    register_route("order", [](Player& player, const RouteOptions&) { play_to_dish_selection(player, Mode::Order); });
}

}  // namespace game
