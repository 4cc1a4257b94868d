#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/autoplay/route_rolling.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/game.h"
#include "kitchen/kitchen_fixture.h"
#include "menus/menu_fixture.h"
#include "platform/headless/headless.h"
#include "support/log_capture.h"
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
KitchenRun run_with(const std::function<int(game::Player&)>& play, std::string_view first_scene = {}) {
    KitchenRun result;
    engine::FakeServices services;
    engine::World world;
    world.set_services(&services);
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
    game::register_scenes(world);
    platform::headless::load_clip_lengths(world, std::string(PK_SOURCE_DIR) + "/assets/audio");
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

KitchenRun run(const char* route, int shape) {
    const game::Route* found = game::find_route(route);
    if (!found) return {};
    return run_with([&](game::Player& player) { return game::play_route(player, *found, {shape, 1}); });
}

// Both routes: the shape decides where the dough goes after the ingredients scene.
struct Case {
    const char* route;
    int shape;
    std::string next_scene;
};

TEST(KitchenRoutes, PlayTheFirstKitchenToItsNextButton) {
    for (Case c : {Case{"free", 1, test_support::load_line(game::scene::Pasta_Dough_Rolling)},
                   Case{"free", 6, test_support::load_line(game::scene::Pasta_Making_Shape6)},
                   Case{"book", 1, test_support::load_line(game::scene::Pasta_Dough_Rolling)},
                   Case{"book", 6, test_support::load_line(game::scene::Pasta_Making_Shape6)}}) {
        SCOPED_TRACE(std::string(c.route) + " shape " + std::to_string(c.shape));
        KitchenRun r = run(c.route, c.shape);
        ASSERT_EQ(r.exit_code, 0) << r.stuck_line();
        std::vector<std::string> expected;
        if (std::string(c.route) == "free")
            expected = {test_support::load_line(game::scene::Mini_Game_Place_Items),
                        test_support::scene_line(game::scene::Mini_Game_Place_Items), "autoplay next"};
        expected.insert(expected.end(),
                        {test_support::load_line(game::scene::Pasta_Making_Ingrediants),
                         test_support::scene_line(game::scene::Pasta_Making_Ingrediants), "autoplay tilt milk_pack",
                         "autoplay tap Flour_Spoon_Coll", "autoplay beat First_Loading_Panel",
                         "autoplay beat Second_Loading_Panel", "autoplay next", c.next_scene, "autoplay done"});
        EXPECT_TRUE(r.traced_in_order(expected)) << r.stuck_line();
        // No wiring fault or script fault on the way: the only line is the placeholder of the next scene.
        for (const auto& line : r.kitchen_log) EXPECT_NE(line.find("is not built yet"), std::string::npos) << line;
    }
}

// After the ingredients: shapes 1 to 3 are rolled, cut with their mold and lifted out, on to the
// boiling stand-in; shapes 4 and 5 are rolled and go on to their shaping scene.
TEST(KitchenRoutes, RollAndCutEveryRolledShapeOnToItsNextScene) {
    for (Case c : {Case{"free", 1, test_support::load_line(game::scene::Pasta_Boiling)},
                   Case{"free", 2, test_support::load_line(game::scene::Pasta_Boiling)},
                   Case{"free", 3, test_support::load_line(game::scene::Pasta_Boiling)},
                   Case{"book", 1, test_support::load_line(game::scene::Pasta_Boiling)},
                   Case{"book", 2, test_support::load_line(game::scene::Pasta_Boiling)},
                   Case{"book", 3, test_support::load_line(game::scene::Pasta_Boiling)},
                   Case{"free", 4, test_support::load_line(game::scene::Pasta_Dough_Shape45)},
                   Case{"book", 5, test_support::load_line(game::scene::Pasta_Dough_Shape45)}}) {
        SCOPED_TRACE(std::string(c.route) + " shape " + std::to_string(c.shape));
        KitchenRun r = run(c.route, c.shape);
        ASSERT_EQ(r.exit_code, 0) << r.stuck_line();
        std::vector<std::string> expected{test_support::load_line(game::scene::Pasta_Dough_Rolling),
                                          test_support::scene_line(game::scene::Pasta_Dough_Rolling), "autoplay roll",
                                          "autoplay roll on", "autoplay next"};
        if (c.shape <= 3) {
            std::string n = std::to_string(c.shape);
            expected.insert(expected.end(),
                            {test_support::load_line(game::scene::Pasta_Dough_Shape123),
                             test_support::scene_line(game::scene::Pasta_Dough_Shape123), "autoplay lift the towel",
                             "autoplay mold to Cut_Piece_" + n + "_1", "autoplay press the mold",
                             "autoplay mold to Cut_Piece_" + n + "_2", "autoplay press the mold",
                             "autoplay lift Arrow_" + n + "_1", "autoplay lift Arrow_" + n + "_2", "autoplay next"});
        }
        expected.insert(expected.end(), {c.next_scene, "autoplay done"});
        EXPECT_TRUE(r.traced_in_order(expected)) << r.stuck_line();
        for (const auto& line : r.kitchen_log) EXPECT_NE(line.find("is not built yet"), std::string::npos) << line;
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
        EXPECT_TRUE(r.traced_in_order({"autoplay roll", "autoplay next", test_support::load_line(c.next)}));
        for (const auto& line : r.kitchen_log) EXPECT_NE(line.find("is not built yet"), std::string::npos) << line;
    }
    game::GameManager::Instance().G_Pasta_Shape = 0;
}

// The kitchen routes, line by line and frame by frame, against the committed record in
// tests/e2e/golden/kitchen_routes.txt: a change to how a kitchen is built must not move a single
// step of the play. PK_UPDATE_GOLDEN=1 writes the record again (only for a change of behaviour
// that is meant, in a commit of its own).
TEST(KitchenRoutes, EveryStepComesAtTheSameFrameAsRecorded) {
    std::ostringstream now;
    for (const char* route : {"free", "book"}) {
        for (int shape = 1; shape <= 6; ++shape) {
            KitchenRun r = run(route, shape);
            ASSERT_EQ(r.exit_code, 0) << route << " shape " << shape << ": " << r.stuck_line();
            now << "== " << route << " shape " << shape << "\n";
            for (const auto& line : r.timed) now << line << "\n";
        }
    }
    const std::string path = std::string(PK_SOURCE_DIR) + "/tests/e2e/golden/kitchen_routes.txt";
    if (const char* update = std::getenv("PK_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::ofstream(path) << now.str();
        GTEST_SKIP() << "wrote " << path;
    }
    std::ifstream file(path);
    ASSERT_TRUE(file) << "no record at " << path << " (PK_UPDATE_GOLDEN=1 writes it)";
    std::stringstream recorded;
    recorded << file.rdbuf();
    // Line by line, so a difference names the first step that moved.
    std::istringstream want(recorded.str()), got(now.str());
    std::string w, g;
    int number = 0;
    while (true) {
        bool more_w = static_cast<bool>(std::getline(want, w));
        bool more_g = static_cast<bool>(std::getline(got, g));
        ++number;
        if (!more_w && !more_g) break;
        ASSERT_EQ(more_g ? g : "(end)", more_w ? w : "(end)") << "first difference at line " << number;
    }
}

}  // namespace
