#include <gtest/gtest.h>

#include <algorithm>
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
#include "support/trace.h"

namespace {

struct KitchenRun {
    int exit_code = -1;
    std::vector<std::string> trace;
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
    world.set_trace([&](std::string_view line) {
        result.trace.emplace_back(line);
        if (line == test_support::scene_line(game::scene::Mini_Game_Place_Items) ||
            line == test_support::scene_line(game::scene::Pasta_Making_Ingrediants))
            in_kitchen = true;
    });
    engine::set_log_sink([&](std::string_view line) {
        if (in_kitchen) result.kitchen_log.emplace_back(line);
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

}  // namespace
