#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/autoplay/route_rolling.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/game.h"
#include "game/serving/book_recipes.h"
#include "kitchen/kitchen_fixture.h"
#include "menus/menu_fixture.h"
#include "platform/headless/headless.h"
#include "support/log_capture.h"
#include "support/test_world.h"
#include "support/trace.h"

namespace {

struct KitchenRun {
    int exit_code = -1;
    std::vector<std::string> trace;
    // Every trace line from the first kitchen scene on, with the frame it came at counted from
    // that scene's first frame: "FRAME LINE".
    std::vector<std::string> timed;
    // Log lines written once the first kitchen scene was up.
    std::vector<std::string> kitchen_log;

    bool traced_in_order(const std::vector<std::string>& lines) const {
        return test_support::traced_in_order(trace, lines);
    }
    std::string stuck_line() const {
        for (const auto& line : trace)
            if (line.rfind("autoplay stuck", 0) == 0) return line;
        return trace.empty() ? "" : trace.back();
    }
};

// Plays from the splash (or from `first_scene`) with the player's moves in `play`.
KitchenRun run_with(const std::function<int(game::Player&)>& play, std::string_view first_scene = {},
                    engine::WorldConfig config = {}) {
    KitchenRun result;
    // The log is watched from the first kitchen scene on, below.
    test_support::TestWorld game_world({.record_log = false, .config = std::move(config)});
    engine::World& world = game_world.world;
    bool in_kitchen = false;
    std::uint64_t kitchen_frame = 0;
    world.set_trace([&](std::string_view line) {
        result.trace.emplace_back(line);
        if (!in_kitchen && (line == test_support::scene_line(game::scene::Mini_Game_Place_Items) ||
                            line == test_support::scene_line(game::scene::Pasta_Making_Ingrediants) ||
                            line == test_support::scene_line(first_scene))) {
            in_kitchen = true;
            kitchen_frame = world.frame();
        }
        if (in_kitchen) result.timed.push_back(std::to_string(world.frame() - kitchen_frame) + " " + std::string(line));
    });
    engine::set_log_sink([&](std::string_view line) {
        if (in_kitchen && !test_support::is_ad_layer_notice(line)) result.kitchen_log.emplace_back(line);
    });
    if (first_scene.empty())
        world.scenes().load(0);
    else
        world.scenes().load(first_scene);
    world.step(platform::headless::kFrameSeconds);
    game::Player player(world);
    result.exit_code = play(player);
    engine::set_log_sink(nullptr);
    return result;
}

KitchenRun play(const char* route, const game::RouteOptions& options, engine::WorldConfig config = {}) {
    const game::Route* found = game::find_route(route);
    if (!found) return {};
    return run_with([&](game::Player& player) { return game::play_route(player, *found, options); }, {},
                    std::move(config));
}

bool is_book(const char* route) { return std::string(route) == "book"; }

// A route played with everything else as it comes: the free route on shape N, the book route on
// recipe page N (whose recipe decides the shape). A run is the same every time, so each route and
// number is played once and shared by the tests that look at it.
const KitchenRun& run(const char* route, int n) {
    static std::map<std::pair<std::string, int>, KitchenRun> played;
    auto key = std::make_pair(std::string(route), n);
    auto it = played.find(key);
    if (it == played.end()) {
        game::RouteOptions options = game::route_options(n);
        if (is_book(route)) options.page = n;
        it = played.emplace(key, play(route, options)).first;
    }
    return it->second;
}

// Every scene on the road is built and nothing goes wrong in any: not one log line in the kitchens.
void expect_quiet(const KitchenRun& r) {
    for (const auto& line : r.kitchen_log) ADD_FAILURE() << "logged in the kitchens: " << line;
}

// The coins the route tapped on the level-complete shower.
int big_coins_tapped(const KitchenRun& r) {
    return static_cast<int>(std::count(r.trace.begin(), r.trace.end(), "autoplay coin"));
}

// Both routes: the shape decides where the dough goes after the ingredients scene.
struct Case {
    const char* route;
    // The free route's shape, the book route's page.
    int number;
    std::string next_scene;
    int shape() const { return is_book(route) ? game::kBookRecipes.at(number - 1).shape_number : number; }
    std::string name() const { return std::string(route) + (is_book(route) ? " page " : " shape ") + std::to_string(number); }
};

TEST(KitchenRoutes, PlayTheFirstKitchenToItsNextButton) {
    for (Case c : {Case{"free", 1, test_support::load_line(game::scene::Pasta_Dough_Rolling)},
                   Case{"free", 6, test_support::load_line(game::scene::Pasta_Making_Shape6)},
                   Case{"book", 3, test_support::load_line(game::scene::Pasta_Dough_Rolling)},
                   Case{"book", 1, test_support::load_line(game::scene::Pasta_Making_Shape6)}}) {
        SCOPED_TRACE(c.name());
        const KitchenRun& r = run(c.route, c.number);
        ASSERT_EQ(r.exit_code, 0) << r.stuck_line();
        std::vector<std::string> expected;
        if (std::string(c.route) == "free")
            expected = {test_support::load_line(game::scene::Mini_Game_Place_Items),
                        test_support::scene_line(game::scene::Mini_Game_Place_Items)};
        expected.insert(expected.end(),
                        {test_support::load_line(game::scene::Pasta_Making_Ingrediants),
                         test_support::scene_line(game::scene::Pasta_Making_Ingrediants), c.next_scene});
        EXPECT_TRUE(r.traced_in_order(expected)) << r.stuck_line();
        expect_quiet(r);
    }
}

// After the ingredients: shapes 1 to 3 are rolled, cut with their mold and lifted out, on to the
// boiling stand-in; shapes 4 and 5 are rolled and go on to their shaping scene.
TEST(KitchenRoutes, RollAndCutEveryRolledShapeOnToItsNextScene) {
    for (Case c : {Case{"free", 1, test_support::load_line(game::scene::Pasta_Boiling)},
                   Case{"free", 2, test_support::load_line(game::scene::Pasta_Boiling)},
                   Case{"free", 3, test_support::load_line(game::scene::Pasta_Boiling)},
                   Case{"book", 3, test_support::load_line(game::scene::Pasta_Boiling)},
                   Case{"book", 4, test_support::load_line(game::scene::Pasta_Boiling)},
                   Case{"free", 4, test_support::load_line(game::scene::Pasta_Dough_Shape45)},
                   Case{"book", 2, test_support::load_line(game::scene::Pasta_Dough_Shape45)},
                   Case{"book", 5, test_support::load_line(game::scene::Pasta_Dough_Shape45)}}) {
        SCOPED_TRACE(c.name());
        const KitchenRun& r = run(c.route, c.number);
        ASSERT_EQ(r.exit_code, 0) << r.stuck_line();
        std::vector<std::string> expected{test_support::load_line(game::scene::Pasta_Dough_Rolling),
                                          test_support::scene_line(game::scene::Pasta_Dough_Rolling)};
        if (c.shape() <= 3) {
            std::string n = std::to_string(c.shape());
            expected.insert(expected.end(),
                            {test_support::load_line(game::scene::Pasta_Dough_Shape123),
                             test_support::scene_line(game::scene::Pasta_Dough_Shape123)});
        }
        expected.push_back(c.next_scene);
        EXPECT_TRUE(r.traced_in_order(expected)) << r.stuck_line();
        expect_quiet(r);
    }
}

// The rolling scene's Next by shape, shape 6 included (its dough is not rolled on the way, but a
// rolling scene that sees it still takes it to the noodle machine).
TEST(KitchenRoutes, RollingNextLoadsTheShapingSceneOfTheShape) {
    struct Rolled {
        int shape;
        std::string_view next;
    };
    for (Rolled c : {Rolled{2, game::scene::Pasta_Dough_Shape123}, Rolled{4, game::scene::Pasta_Dough_Shape45},
                     Rolled{5, game::scene::Pasta_Dough_Shape45}, Rolled{6, game::scene::Pasta_Making_Shape6}}) {
        SCOPED_TRACE(c.shape);
        KitchenRun r = run_with(
            [&](game::Player& player) {
                game::GameManager::Instance().G_Pasta_Shape = c.shape;
                game::play_rolling(player);
                player.frames(2);
                return 0;
            },
            game::scene::Pasta_Dough_Rolling);
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_TRUE(r.traced_in_order({test_support::scene_line(game::scene::Pasta_Dough_Rolling), test_support::load_line(c.next)}));
        expect_quiet(r);
    }
    game::GameManager::Instance().G_Pasta_Shape = 0;
}

// The free route cooks every shape and the book route every page along the whole road, each
// scene's Next loading the next one, to the three stars (the book's page followed to the letter
// leaves its bar full) and the coin shower over the finished dish and back to the mode
// selection; the jug of the boiling pot is poured by a tilt for some shapes and by a tap for the
// others.
TEST(KitchenRoutes, EveryRouteCooksEveryShapeOrPageToTheLevelCompleteAndBack) {
    int tilted = 0, tapped = 0;
    for (const char* route : {"free", "book"}) {
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE((Case{route, n, ""}.name()));
            const KitchenRun& r = run(route, n);
            ASSERT_EQ(r.exit_code, 0) << r.stuck_line();
            std::vector<std::string> road;
            for (std::string_view scene : {game::scene::Pasta_Boiling, game::scene::Vegetable_Cutting,
                                           game::scene::Sauce_Making, game::scene::Sauce_On_Pasta,
                                           game::scene::Pasta_Toppings})
                road.insert(road.end(), {test_support::load_line(scene), test_support::scene_line(scene)});
            road.insert(road.end(), {"stars 3", "coin +1 tap", test_support::load_line(game::scene::SplashScene),
                                     test_support::scene_line(game::scene::SplashScene)});
            EXPECT_TRUE(r.traced_in_order(road)) << r.stuck_line();
            tilted += r.traced_in_order({"autoplay tilt jug_All_Items", "autoplay carry Salt_Bottle"});
            tapped += r.traced_in_order({"autoplay tap jug_All_Items", "autoplay carry Salt_Bottle"});
            expect_quiet(r);
        }
    }
    EXPECT_GT(tilted, 0);
    EXPECT_GT(tapped, 0);
}

// A free-mode dish, with the first and the last boiling ingredient: the stars, and a balance
// that grows by one coin for each big coin tapped, written to the settings file. A restart on
// that file shows the same balance, the skill bar and its stars as they were (the dish left
// them alone), and the dish counted in the free-mode progress.
TEST(KitchenRoutes, FreeModeSavesTheShowersCoinsAndARestartShowsThem) {
    struct Dish {
        int shape, ingredient;
    };
    for (Dish d : {Dish{1, 1}, Dish{6, 5}}) {
        SCOPED_TRACE("shape " + std::to_string(d.shape) + " ingredient " + std::to_string(d.ingredient));
        const std::string path = testing::TempDir() + "pk_free_dish_" + std::to_string(d.shape) + ".json";
        std::remove(path.c_str());
        {
            // A child who has played before: two skill stars and a bar a third full.
            engine::World before({.prefs_path = path});
            before.prefs().set_float("SkillBarValue", 0.3f);
            before.prefs().set_int("SkillStarCount", 2);
            ASSERT_TRUE(before.prefs().flush());
        }
        game::RouteOptions options = game::route_options(d.shape);
        options.ingredient = d.ingredient;
        KitchenRun r = play("free", options, {.prefs_path = path});
        ASSERT_EQ(r.exit_code, 0) << r.stuck_line();
        int coins = big_coins_tapped(r);
        EXPECT_GE(coins, 5);
        EXPECT_LE(coins, 7);
        std::string balance = "pref TotalCoin=" + std::to_string(coins);
        EXPECT_TRUE(r.traced_in_order({test_support::load_line(game::scene::Pasta_Toppings), "stars 3",
                                       "pref FreeModePref=1", balance, test_support::load_line(game::scene::SplashScene)}))
            << r.stuck_line();
        // Each coin the route tapped is one the game paid for a tap, and the packet is the one chosen.
        EXPECT_EQ(std::count(r.trace.begin(), r.trace.end(), "coin +1 tap"), coins);
        EXPECT_EQ(game::GameManager::Instance().G_Ingrediants, d.ingredient);
        auto last_balance = std::find_if(r.trace.rbegin(), r.trace.rend(),
                                         [](const std::string& line) { return line.rfind("pref TotalCoin=", 0) == 0; });
        ASSERT_NE(last_balance, r.trace.rend());
        EXPECT_EQ(*last_balance, balance);

        engine::FakeServices services;
        engine::World after({.prefs_path = path});
        after.set_services(&services);
        game::register_scenes(after);
        EXPECT_EQ(after.prefs().get_int("TotalCoin"), coins);
        EXPECT_EQ(after.prefs().get_int("FreeModePref"), 1);
        after.scenes().load(game::scene::Pasta_Toppings);
        game::Player player(after);
        player.frames(2);
        auto text = [&](std::string_view name) { return after.find(name)->component<engine::Text>()->text; };
        EXPECT_EQ(text("Coin_Text"), std::to_string(coins));
        EXPECT_FLOAT_EQ(after.find("Skill_Bar")->component<engine::Image>()->fill_amount, 0.3f);
        ASSERT_TRUE(after.find("Skill_Star_Text"));
        EXPECT_EQ(text("Skill_Star_Text"), "2");
        player.load_scene(game::scene::Mode_Selection);
        player.frames(2);
        EXPECT_EQ(text("Free_Mode_Text"), "1/5");
        std::remove(path.c_str());
    }
}

// The header of a new record (the test keeps the one in the file when it records again).
constexpr std::string_view kGoldenHeader =
    "# The kitchen routes played headless: free on every shape, book on every page. Each line is a trace\n"
    "# line from the first kitchen scene on, after the frame it came at, counted from that scene's first frame.\n"
    "# This record guards against an unintended change of the kitchens' behaviour: a change to how a kitchen\n"
    "# is built must not move a single step. Only when a change of behaviour is meant (a fault fixed), record\n"
    "# it again, in a commit of its own that says which fault:\n"
    "#   PK_UPDATE_GOLDEN=1 build/dev/tests/pk_test_e2e --gtest_filter=KitchenRoutes.EveryStepComesAtTheSameFrameAsRecorded\n"
    "# The lines starting with \"#\" are this header, which the test keeps when it records again.\n";

// The kitchen routes, line by line and frame by frame, against the committed record in
// tests/e2e/golden/kitchen_routes.txt: a change to how a kitchen is built must not move a single
// step of the play. PK_UPDATE_GOLDEN=1 writes the record again (only for a change of behaviour
// that is meant, in a commit of its own).
TEST(KitchenRoutes, EveryStepComesAtTheSameFrameAsRecorded) {
    std::ostringstream now;
    for (const char* route : {"free", "book"}) {
        for (int n = 1; n <= 6; ++n) {
            const KitchenRun& r = run(route, n);
            std::string name = Case{route, n, ""}.name();
            ASSERT_EQ(r.exit_code, 0) << name << ": " << r.stuck_line();
            now << "== " << name << "\n";
            for (const auto& line : r.timed) now << line << "\n";
        }
    }
    const std::string path = std::string(PK_SOURCE_DIR) + "/tests/e2e/golden/kitchen_routes.txt";
    // The record opens with its header, lines starting with "#", kept as they are when it is
    // recorded again; the steps follow.
    std::string header, steps;
    if (std::ifstream file(path); file)
        for (std::string line; std::getline(file, line);)
            (steps.empty() && line.starts_with("#") ? header : steps) += line + "\n";
    if (const char* update = std::getenv("PK_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::ofstream(path) << (header.empty() ? std::string(kGoldenHeader) : header) << now.str();
        GTEST_SKIP() << "wrote " << path;
    }
    ASSERT_FALSE(steps.empty()) << "no record at " << path << " (PK_UPDATE_GOLDEN=1 writes it)";
    EXPECT_FALSE(header.empty()) << "the record has lost its header";
    std::stringstream recorded(steps);
    // Line by line, so a difference names the first step that moved.
    std::istringstream want(recorded.str()), got(now.str());
    std::string w, g;
    int number = 0;
    while (true) {
        bool more_w = static_cast<bool>(std::getline(want, w));
        bool more_g = static_cast<bool>(std::getline(got, g));
        ++number;
        if (!more_w && !more_g) break;
        ASSERT_EQ(more_g ? g : "(end)", more_w ? w : "(end)")
            << "first difference at line " << number + std::count(header.begin(), header.end(), '\n') << " of the record";
    }
}

}  // namespace
