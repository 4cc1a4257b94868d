/*
 * Plays the boiling scene through the automatic player and judges the run by what it leaves
 * behind: exit code, trace, log and game state. Each case passes a shape and an ingredient to the
 * route, then looks for the expected actions in order in the trace. The exit code is checked
 * first, so a stuck run reports its last line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/log_capture.h"
#include "support/route_run.h"
#include "support/trace.h"

namespace {

// The boiling route for a shape and a vegetable, headless, from the scene's first frame to the
// cutting scene.
TEST(BoilingRoute, PlaysEveryStepToTheCuttingScene) {
    struct Case {
        int shape, ingredient;
        const char* jug;
        const char* packet;
    };
    // The two choices are crossed to show that they act separately: the shape decides how the jug
    // is used, tilt for 1 and tap for 6, while the ingredient decides the grid button and the
    // packet.
    for (Case c : {Case{1, 1, "tilt", "Packet_Broccoli"}, Case{1, 5, "tilt", "Packet_Beans"},
                   Case{6, 1, "tap", "Packet_Broccoli"}, Case{6, 5, "tap", "Packet_Beans"}}) {
        SCOPED_TRACE("shape " + std::to_string(c.shape) + " ingredient " + std::to_string(c.ingredient));
        test_support::RouteRun r =
            test_support::run_route("boiling", {.shape = c.shape, .ingredient = c.ingredient});
        const std::vector<std::string>& trace = r.trace;
        const std::vector<std::string>& log = r.log;
        int code = r.exit_code;

        ASSERT_EQ(code, 0) << r.last_line();
        EXPECT_TRUE(test_support::traced_in_order(
            trace, {test_support::scene_line(game::scene::Pasta_Boiling), "autoplay stove",
                    std::string("autoplay ") + c.jug + " jug_All_Items", "autoplay carry Salt_Bottle",
                    "autoplay carry Oil_Bottle", "autoplay carry Plate_Pasta", "autoplay carry Spoon_Boiling",
                    "autoplay choose Grid_Btn_" + std::to_string(c.ingredient), std::string("autoplay carry ") + c.packet,
                    "autoplay next", test_support::load_line(game::scene::Vegetable_Cutting), "autoplay done"}));
        // The choice must outlast the boiling scene, as the state is read after the route has
        // ended.
        EXPECT_EQ(game::GameManager::Instance().G_Ingrediants, c.ingredient);
        // No wiring or script fault on the way: the only line is the stand-in of the next scene.
        for (const auto& line : log) EXPECT_NE(line.find("is not built yet"), std::string::npos) << line;
    }
}

}  // namespace
