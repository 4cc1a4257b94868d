#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/autoplay/routes_menus.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/game.h"
#include "game/serving/book_checking_controller.h"
#include "menus/menu_fixture.h"
#include "platform/headless/headless.h"
#include "support/test_world.h"
#include "support/trace.h"

namespace {

// One run of a route in a fresh headless game, from the first scene of the build.
struct RouteRun {
    int exit_code = -1;
    std::vector<std::string> trace;
    // What the book holder carried at the end (book route).
    int order_index = -1;
    std::string dish_shape;

    bool traced_in_order(const std::vector<std::string>& lines) const {
        return test_support::traced_in_order(trace, lines);
    }
};

RouteRun run(const game::Route* route, const game::RouteOptions& options,
             const std::function<void(engine::World&)>& before = {}) {
    RouteRun result;
    test_support::TestWorld game_world;
    engine::World& world = game_world.world;
    if (before) before(world);
    if (route) {
        game_world.start_game();
        game::Player player(world);
        result.exit_code = game::play_route(player, *route, options);
    }
    result.trace = game_world.trace;
    if (auto* holder = game::Book_Checking_Controller::_inst.try_get()) {
        result.order_index = holder->_inst_order_select.order_Index;
        result.dish_shape = holder->_inst_order_select._inst_order_making.Shape;
    }
    return result;
}

RouteRun run(const char* route, int shape) { return run(game::find_route(route), game::route_options(shape)); }

// The part of the free and book routes that the menus play: from the splash to the first
// kitchen, where the shape chosen leads (the routes go on to cook the dish from there).
RouteRun run_menus(game::Mode mode, int shape, const std::function<void(engine::World&)>& before = {}) {
    const game::Route menus = [mode](game::Player& player, const game::RouteOptions& options) {
        game::play_to_dish_selection(player, mode);
        game::choose_shape(player, mode, options.shape);
    };
    return run(&menus, game::route_options(shape), before);
}

// The menus' part of every route: splash, main menu (privacy accepted) with its loading screen,
// and the mode selection.
std::vector<std::string> menus_then(std::vector<std::string> rest) {
    std::vector<std::string> lines{
        test_support::scene_line(game::scene::Splash),        test_support::load_line(game::scene::Main_Menu),
        test_support::scene_line(game::scene::Main_Menu),     "pref PrivacyPolicy=1",
        test_support::load_line(game::scene::Mode_Selection), test_support::scene_line(game::scene::Mode_Selection)};
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

std::string last_line(const RouteRun& r) { return r.trace.empty() ? "" : r.trace.back(); }

TEST(MenuRoutes, FreeGoesThroughTheDishSelectionToTheShelfGame) {
    for (int shape : {1, 6}) {
        SCOPED_TRACE(shape);
        RouteRun r = run_menus(game::Mode::Free, shape);
        ASSERT_EQ(r.exit_code, 0) << last_line(r);
        EXPECT_TRUE(r.traced_in_order(menus_then(
            {test_support::load_line(game::scene::Pasta_Selection), test_support::scene_line(game::scene::Pasta_Selection),
             test_support::load_line(game::scene::Mini_Game_Place_Items)})));
        EXPECT_EQ(game::GameManager::Instance().G_Pasta_Shape, shape);
        EXPECT_EQ(game::GameManager::Instance().G_Simple_Mode(), 1);
    }
}

TEST(MenuRoutes, OnAThirdStartTheRatingPromptIsPutAwayAndTheRouteGoesOn) {
    RouteRun r = run_menus(game::Mode::Free, 1, [](engine::World& world) {
        world.prefs().set_int("PrivacyPolicy", 1);
        world.prefs().set_int("ratePopupCount", 3);
    });
    ASSERT_EQ(r.exit_code, 0) << last_line(r);
    EXPECT_TRUE(r.traced_in_order({test_support::scene_line(game::scene::Main_Menu),
                                   test_support::load_line(game::scene::Mode_Selection),
                                   test_support::load_line(game::scene::Mini_Game_Place_Items)}));
}

TEST(MenuRoutes, BookOpensThePadlockLeafsThroughAndCooksRecipeOne) {
    RouteRun r = run_menus(game::Mode::Book, 3);
    ASSERT_EQ(r.exit_code, 0) << last_line(r);
    EXPECT_TRUE(r.traced_in_order(menus_then(
        {"pref FreeModePref=5", "pref OrderModePref=5", test_support::load_line(game::scene::Book_Selection),
         test_support::scene_line(game::scene::Book_Selection), test_support::load_line(game::scene::Pasta_Selection),
         test_support::load_line(game::scene::Pasta_Making_Ingrediants)})));
    // The book holder came along with the recipe chosen and the child's shape.
    EXPECT_EQ(r.order_index, 0);
    EXPECT_EQ(r.dish_shape, "pasta_shape_3");
    EXPECT_EQ(game::GameManager::Instance().G_Book_Mode(), 1);
}

// Order mode end to end: the telephone order, the dish selection, every kitchen of the road, the
// decoration and the judges' marks, the stars, and back to the mode selection for the next order.
// With --match all the dish is the one ordered; with none, no field of it is.
TEST(MenuRoutes, OrderTakesTheCallCooksTheDishAndTheJudgesGiveItsStars) {
    struct Case {
        const char* match;
        const char* marks;
        const char* stars;
    };
    for (Case c : {Case{"all", "judge marks 10", "stars 3"}, Case{"none", "judge marks 0", "stars 1"}}) {
        SCOPED_TRACE(c.match);
        game::RouteOptions options;
        options.match = c.match;
        RouteRun r = run(game::find_route("order"), options);
        ASSERT_EQ(r.exit_code, 0) << last_line(r);
        std::vector<std::string> road{test_support::load_line(game::scene::Order_Generate),
                                      test_support::load_line(game::scene::Pasta_Selection),
                                      test_support::load_line(game::scene::Pasta_Making_Ingrediants)};
        for (std::string_view next : {game::scene::Pasta_Boiling, game::scene::Vegetable_Cutting, game::scene::Sauce_Making,
                                      game::scene::Sauce_On_Pasta, game::scene::Pasta_Toppings, game::scene::Decoration})
            road.push_back(test_support::load_line(next));
        road.insert(road.end(), {"pref OrderModePref=1", c.marks, c.stars, test_support::load_line(game::scene::SplashScene)});
        EXPECT_TRUE(r.traced_in_order(menus_then(road)));
    }
}

TEST(MenuRoutes, TheSameSeedPlaysTheSameTrace) {
    RouteRun first = run("free", 2);
    RouteRun second = run("free", 2);
    ASSERT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.trace, second.trace);
}

}  // namespace
