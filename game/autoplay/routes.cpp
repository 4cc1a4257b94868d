#include "game/autoplay/routes.h"

#include "game/autoplay/player.h"
#include "game/autoplay/child.h"
#include "game/autoplay/route_balloon.h"
#include "game/autoplay/route_boiling.h"
#include "game/autoplay/route_book.h"
#include "game/autoplay/route_cutting.h"
#include "game/autoplay/route_fruit.h"
#include "game/autoplay/route_order.h"
#include "game/autoplay/route_road.h"
#include "game/autoplay/route_sauce.h"
#include "game/autoplay/route_sauce_on_pasta.h"
#include "game/autoplay/route_shaping.h"
#include "game/autoplay/routes_kitchen.h"
#include "game/autoplay/routes_menus.h"
#include "game/autoplay/routes_toppings.h"
#include "game/core/scene_names.h"
#include "game/economy/achievements.h"

namespace game {

void register_all_routes() {
    // Free mode: splash, menu, free cooking, shape N, the shelf game, the whole kitchen with the
    // ingredient and toppings asked for, the stars and the coin shower, back to the mode selection.
    register_route("free", [](Player& player, const RouteOptions& options) {
        play_to_dish_selection(player, Mode::Free);
        choose_shape(player, Mode::Free, options.shape);
        play_first_kitchen(player);
        play_shaping(player, options.shape);
        play_cooking_road(player, options);
        play_level_complete(player);
    });
    // Book mode: the recipe of page --page cooked as the page shows it (the page decides the
    // shape, the packet and the toppings), a wrong choice first at each step of --mistakes, the
    // failed bar filled again by a video, the stars the bar gives and the coin shower, back to
    // the mode selection.
    register_route("book", play_book_route);
    // The achievement list from the main menu: open it, take every reward waiting, close it.
    register_route("achievements", [](Player& player, const RouteOptions&) {
        player.step("splash");
        player.wait_scene(scene::Main_Menu);
        player.step("achievements");
        player.frames(2);
        if (shown(player.world(), "Accept_Btn")) accept_consent(player);
        player.tap("Achievements Button");
        player.wait_until("the achievement list", [&player] { return shown(player.world(), "Achievement_Panel"); });
        player.advance(4);
        for (size_t row = 1; row <= Achievement_Records().size(); ++row) {
            std::string claim = "Achievement_Row_" + std::to_string(row) + "_Claim";
            if (shown(player.world(), claim)) player.tap(claim);
        }
        player.tap("Achievement_Close_Btn");
        player.frames(2);
    });
    // Shapes 4 and 5 on their own: straight into the shaping scene with shape N (4 unless 5).
    register_route("shape45", [](Player& player, const RouteOptions& options) {
        int shape = options.shape == 5 ? 5 : 4;
        start_at(player, {.scene = scene::Pasta_Dough_Shape45, .shape = shape});
        play_shape45(player, shape);
    });
    // The topping scene by itself, on a plate of shape N with the first boiling ingredient, in
    // free mode: the toppings asked for (or a few of its own), Next, then the stars and the coin
    // shower back to the mode selection.
    register_route("toppings", [](Player& player, const RouteOptions& options) {
        std::string_view list = options.toppings.empty() ? kDefaultToppings : std::string_view(options.toppings);
        std::string why;
        std::optional<std::vector<ToppingPick>> picks = parse_toppings(list, &why);
        if (!picks) player.fail("--toppings " + why);
        start_at(player, {.scene = scene::Pasta_Toppings, .mode = Mode::Free, .shape = options.shape, .ingredient = 1});
        play_toppings(player, *picks);
        play_level_complete(player);
    });
    // Order mode: the telephone order, the dish cooked as ordered (or not, field by field, with
    // --match), the decoration, the judges and their stars, back to the mode selection.
    register_route("order", [](Player& player, const RouteOptions& options) {
        std::optional<MatchFields> match = parse_match(options.match);
        if (!match) player.fail("--match " + options.match + " is not all, none or a list of the fields");
        play_to_dish_selection(player, Mode::Order);
        play_order_scene(player);
        // The dish the customer asked for, or as far from it as --match says.
        RouteOptions cooked = cook_as_ordered(player, options, *match);
        choose_shape(player, Mode::Order, cooked.shape);
        play_first_kitchen(player);
        play_shaping(player, cooked.shape);
        play_cooking_road(player, cooked);
        play_decoration(player);
    });
    // The order scene on its own: the telephone call, to the dish selection.
    register_route("order_scene", [](Player& player, const RouteOptions&) {
        start_at(player, {.scene = scene::Order_Generate});
        play_order_scene(player);
    });
    // The decoration and the judges on their own, with an order and a dish that match it in the
    // fields of --match, to the stars, the coins and the mode selection.
    register_route("decoration", [](Player& player, const RouteOptions& options) {
        std::optional<MatchFields> match = parse_match(options.match);
        if (!match) player.fail("--match " + options.match + " is not all, none or a list of the fields");
        play_decoration_route(player, *match);
    });
    // The vegetable cutting scene on its own, to its Next button.
    register_route("cutting", [](Player& player, const RouteOptions&) { play_cutting_route(player); });
    // The sauce kitchen on its own, for the chosen shape, to the sauce on the pasta.
    register_route("sauce", [](Player& player, const RouteOptions& options) {
        start_at(player, {.scene = scene::Sauce_Making, .shape = options.shape});
        play_sauce(player);
    });
    // The boiling scene on its own, in free mode with shape N, to the cutting scene.
    register_route("boiling", [](Player& player, const RouteOptions& options) {
        start_at(player, {.scene = scene::Pasta_Boiling, .mode = Mode::Free, .shape = options.shape});
        play_boiling(player, options.ingredient, options.shape);
    });
    // The sauce onto the pasta, in free mode, with the shape and the boiling ingredient chosen
    // as the scenes before would have left them.
    register_route("sauce_on_pasta", [](Player& player, const RouteOptions& options) {
        start_at(player, {.scene = scene::Sauce_On_Pasta, .mode = Mode::Free, .shape = options.shape,
                          .ingredient = options.ingredient});
        play_sauce_on_pasta(player);
    });
    // The mini-games, from the main menu's row of game buttons: won, and lost.
    struct MiniGameRoute {
        const char* name;
        const char* button;
        void (*play)(Player&, bool);
        bool win;
    };
    for (MiniGameRoute r : {MiniGameRoute{"balloon", "Balloon_Game_Btn", play_balloon, true},
                            MiniGameRoute{"balloon_lose", "Balloon_Game_Btn", play_balloon, false},
                            MiniGameRoute{"fruit", "Fruit_Game_Btn", play_fruit, true},
                            MiniGameRoute{"fruit_lose", "Fruit_Game_Btn", play_fruit, false}})
        register_route(r.name, [r](Player& player, const RouteOptions&) {
            play_to_main_menu(player);
            player.step(std::string("main menu ") + r.name);
            player.tap(r.button);
            r.play(player, r.win);
        });
    // The child player: only what the screen shows.
    register_child_routes();
}

}  // namespace game
