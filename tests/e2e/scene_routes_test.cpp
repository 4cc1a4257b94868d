// The routes that start in a scene of their own, each played headless from the first scene of the
// build: the scenes the game goes through, the game's own lines on the way and at the end, and
// not one log line (every scene on the road is built, and nothing goes wrong in any).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/autoplay/player.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "support/route_run.h"
#include "support/trace.h"

namespace {

using test_support::load_line;
using test_support::scene_line;

struct SceneRoute {
    std::string name;
    const char* route;
    game::RouteOptions options;
    // The game's trace lines, in this order (others may come between).
    std::vector<std::string> road;
    // Clips the game starts, in this order.
    std::vector<std::string> clips{};
    // The packet the dish has for the boiling pot at the end; 0: not looked at.
    int packet = 0;
};

void PrintTo(const SceneRoute& c, std::ostream* out) { *out << c.name; }

game::RouteOptions dish(int shape, int ingredient = 1) { return {.shape = shape, .ingredient = ingredient}; }

std::vector<std::string> into(std::string_view scene, std::string_view next) {
    return {load_line(scene), scene_line(scene), load_line(next)};
}

const std::vector<SceneRoute> kSceneRoutes = [] {
    namespace s = game::scene;
    std::vector<SceneRoute> cases{
        {"boiling_shape_1_packet_1", "boiling", dish(1, 1), into(s::Pasta_Boiling, s::Vegetable_Cutting), {}, 1},
        {"boiling_shape_6_packet_5", "boiling", dish(6, 5), into(s::Pasta_Boiling, s::Vegetable_Cutting), {}, 5},
        // Each vegetable asks for its swipe as it comes, and for its cut when the knife comes.
        {"cutting",
         "cutting",
         {},
         into(s::Vegetable_Cutting, s::Sauce_Making),
         {"vo_peel_the_onion", "vo_cut_the_onion", "vo_pull_off_the_stalk", "vo_cut_the_tomato"}},
        {"sauce_shape_1", "sauce", dish(1), into(s::Sauce_Making, s::Sauce_On_Pasta)},
        {"sauce_shape_6", "sauce", dish(6), into(s::Sauce_Making, s::Sauce_On_Pasta)},
        {"shape45_shape_4", "shape45", dish(4), into(s::Pasta_Dough_Shape45, s::Pasta_Boiling)},
        {"shape45_shape_5",
         "shape45",
         dish(5),
         into(s::Pasta_Dough_Shape45, s::Pasta_Boiling),
         {"vo_cut_along_the_line"}},
        // Free mode's dish ends on its stars and the coin shower, counted in the mode's progress.
        {"toppings",
         "toppings",
         dish(2),
         {load_line(s::Pasta_Toppings), scene_line(s::Pasta_Toppings), "stars 3", "pref FreeModePref=1", "coin +1 tap",
          load_line(s::SplashScene)}},
        {"order_scene", "order_scene", {}, into(s::Order_Generate, s::Pasta_Selection)},
    };
    for (int shape = 1; shape <= 6; ++shape)
        cases.push_back({"sauce_on_pasta_shape_" + std::to_string(shape),
                         "sauce_on_pasta",
                         dish(shape),
                         into(s::Sauce_On_Pasta, s::Pasta_Toppings),
                         {},
                         1});
    cases.push_back({"sauce_on_pasta_shape_1_packet_5",
                     "sauce_on_pasta",
                     dish(1, 5),
                     into(s::Sauce_On_Pasta, s::Pasta_Toppings),
                     {},
                     5});
    cases.push_back({"sauce_on_pasta_shape_6_packet_5",
                     "sauce_on_pasta",
                     dish(6, 5),
                     into(s::Sauce_On_Pasta, s::Pasta_Toppings),
                     {},
                     5});
    // The customer's call, the dish put together as ordered (or not), served to the judges.
    struct Served {
        const char* match;
        const char* marks;
        const char* stars;
    };
    for (Served d : {Served{"all", "judge marks 10", "stars 3"}, Served{"none", "judge marks 0", "stars 1"}})
        cases.push_back({std::string("decoration_match_") + d.match,
                         "decoration",
                         {.match = d.match},
                         {load_line(s::Order_Generate), load_line(s::Pasta_Selection), load_line(s::Pasta_Toppings),
                          load_line(s::Decoration), scene_line(s::Decoration), "pref OrderModePref=1", d.marks, d.stars,
                          load_line(s::SplashScene)}});
    return cases;
}();

class SceneRoutes : public testing::TestWithParam<SceneRoute> {};

TEST_P(SceneRoutes, PlayTheirSceneOnToTheNextWithoutALogLine) {
    const SceneRoute& c = GetParam();
    test_support::RouteRun r = test_support::run_route(c.route, c.options);
    ASSERT_EQ(r.exit_code, 0) << r.stuck_line();
    EXPECT_EQ(r.last_line(), "autoplay done");
    EXPECT_TRUE(r.traced_in_order(c.road));
    EXPECT_TRUE(test_support::traced_in_order(r.clips, c.clips));
    if (c.packet > 0) {
        EXPECT_EQ(game::GameManager::Instance().G_Ingrediants, c.packet);
    }
    for (const auto& line : r.log) ADD_FAILURE() << "logged on the road: " << line;
}

INSTANTIATE_TEST_SUITE_P(Routes, SceneRoutes, testing::ValuesIn(kSceneRoutes),
                         [](const testing::TestParamInfo<SceneRoute>& info) { return info.param.name; });

// Options a route cannot play end it at once, stuck, saying why.
TEST(SceneRoutes, AnOptionThatCannotBePlayedEndsTheRouteAtOnceWithItsReason) {
    struct Bad {
        const char* route;
        game::RouteOptions options;
        const char* says;
    };
    for (const Bad& b :
         {Bad{"toppings", {.toppings = "7:1"}, "(--toppings category 7 is not 1 to 6)"},
          Bad{"decoration", {.match = "cheese"}, "(--match cheese is not all, none or a list of the fields)"},
          Bad{"order", {.match = "shape,cheese"}, "(--match shape,cheese is not all, none or a list of the fields)"}}) {
        SCOPED_TRACE(b.route);
        test_support::RouteRun r = test_support::run_route(b.route, b.options);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.last_line().rfind("autoplay stuck: start ", 0), 0u) << r.last_line();
        EXPECT_NE(r.last_line().find(b.says), std::string::npos) << r.last_line();
        // Ended where it stood, on the first scene of the build: no other scene was asked for.
        EXPECT_EQ(std::count_if(r.trace.begin(), r.trace.end(),
                                [](const std::string& l) { return l.rfind("load ", 0) == 0; }),
                  1);
    }
}

}  // namespace
