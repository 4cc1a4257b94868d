#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/core/scene_names.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/log_capture.h"
#include "support/trace.h"

namespace {

// The sauce route from the splash, headless: its trace and every log line the game wrote.
struct SauceRun {
    int exit_code = -1;
    std::vector<std::string> trace, log;
};

SauceRun play_sauce_route(int shape) {
    SauceRun r;
    engine::FakeServices services;
    engine::World world;
    world.set_services(&services);
    world.set_trace([&](std::string_view line) { r.trace.emplace_back(line); });
    engine::set_log_sink([&](std::string_view line) {
        if (!test_support::is_ad_layer_notice(line)) r.log.emplace_back(line);
    });
    game::register_scenes(world);
    platform::headless::load_clip_lengths(world, std::string(PK_SOURCE_DIR) + "/assets/audio");
    world.scenes().load(0);
    world.step(platform::headless::kFrameSeconds);
    game::Player player(world);
    r.exit_code = game::play_route(player, *game::find_route("sauce"), {shape, 1});
    engine::set_log_sink(nullptr);
    return r;
}

TEST(SauceRoute, CooksTheSauceAndGoesOnToTheSauceOnThePasta) {
    for (int shape : {1, 6}) {
        SCOPED_TRACE("shape " + std::to_string(shape));
        SauceRun r = play_sauce_route(shape);
        ASSERT_EQ(r.exit_code, 0) << (r.trace.empty() ? "" : r.trace.back());
        EXPECT_TRUE(test_support::traced_in_order(
            r.trace, {test_support::load_line(game::scene::Sauce_Making), test_support::scene_line(game::scene::Sauce_Making),
                      "autoplay light the stove", "autoplay tilt Oil_Coll", "autoplay carry Onion_Plate_Coll",
                      "autoplay carry Tomato_Plate_Coll", "autoplay carry Salt_Bottle_Sauce",
                      "autoplay tap Soya_Bottle_Coll", "autoplay carry Spoon_Sauce", "autoplay next",
                      test_support::load_line(game::scene::Sauce_On_Pasta), "autoplay done"}));
        // No wiring fault and no script fault on the way: only the stand-in of the next scene.
        for (const auto& line : r.log) EXPECT_NE(line.find("is not built yet"), std::string::npos) << line;
    }
}

}  // namespace
