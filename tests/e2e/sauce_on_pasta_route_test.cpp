// The sauce_on_pasta route, headless: from the pan of sauce to the toppings for every shape and
// for the first and the last ingredient, with nothing going wrong on the way.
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
#include "support/log_capture.h"
#include "support/route_run.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/trace.h"

namespace {

TEST(SauceOnPastaRoute, EveryShapeAndIngredientReachesTheToppings) {
    struct Case {
        int shape, ingredient;
    };
    std::vector<Case> cases;
    for (int shape = 1; shape <= 6; ++shape) cases.push_back({shape, 1});
    cases.push_back({1, 5});
    cases.push_back({6, 5});
    for (Case c : cases) {
        SCOPED_TRACE("shape " + std::to_string(c.shape) + " ingredient " + std::to_string(c.ingredient));
        game::RouteOptions options;
        options.shape = c.shape;
        options.ingredient = c.ingredient;
        test_support::RouteRun r = test_support::run_route("sauce_on_pasta", options);
        const std::vector<std::string>& trace = r.trace;
        const std::vector<std::string>& log = r.log;
        int code = r.exit_code;

        EXPECT_EQ(code, 0) << r.last_line();
        EXPECT_TRUE(test_support::traced_in_order(
            trace, {test_support::scene_line(game::scene::Sauce_On_Pasta), "autoplay pour Sauce_Pan",
                    "autoplay tap Next_Btn_Bowl", "autoplay pour Sauce_Bowl", "autoplay tap Next_Btn",
                    test_support::load_line(game::scene::Pasta_Toppings), "autoplay done"}));
        EXPECT_EQ(game::GameManager::Instance().G_Ingrediants, c.ingredient);
        // The only line is the stand-in's own for the toppings still to come.
        for (const auto& line : log) EXPECT_NE(line.find("is not built yet"), std::string::npos) << line;
    }
}

}  // namespace
