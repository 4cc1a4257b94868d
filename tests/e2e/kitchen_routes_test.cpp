#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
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

KitchenRun run(const char* route, int shape) {
    KitchenRun result;
    engine::FakeServices services;
    engine::World world;
    world.set_services(&services);
    bool in_kitchen = false;
    std::uint64_t kitchen_frame = 0;
    world.set_trace([&](std::string_view line) {
        result.trace.emplace_back(line);
        if (!in_kitchen && (line == test_support::scene_line(game::scene::Mini_Game_Place_Items) ||
                            line == test_support::scene_line(game::scene::Pasta_Making_Ingrediants))) {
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
    if (const game::Route* found = game::find_route(route)) {
        world.scenes().load(0);
        world.step(platform::headless::kFrameSeconds);
        game::Player player(world);
        result.exit_code = game::play_route(player, *found, {shape, 1});
    }
    engine::set_log_sink(nullptr);
    return result;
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
