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
#include "support/route_run.h"
#include "support/trace.h"

namespace {

// The sauce route from the splash, headless: its trace and every log line the game wrote.
test_support::RouteRun play_sauce_route(int shape) { return test_support::run_route("sauce", game::route_options(shape)); }

TEST(SauceRoute, CooksTheSauceAndGoesOnToTheSauceOnThePasta) {
    for (int shape : {1, 6}) {
        SCOPED_TRACE("shape " + std::to_string(shape));
        test_support::RouteRun r = play_sauce_route(shape);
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
