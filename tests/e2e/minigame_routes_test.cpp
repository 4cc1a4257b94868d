/*
 * Plays mini-game routes headless and checks both what happened on the way and what was still
 * saved afterwards. Each run goes through play, which owns one settings file: it may seed it,
 * plays the route in one world, then opens a second world on the same path to read back coins and
 * best score. The tests compare the returned trace, log and saved values, so the final numbers
 * come from the file and not from the played world's memory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_names.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/test_world.h"
#include "support/trace.h"

namespace {

namespace fs = std::filesystem;

// The -1 defaults lie outside the values the tests expect, so a field that was not filled in
// cannot pass for a real result.
struct MiniGameRun {
    int exit_code = -1;
    std::vector<std::string> trace, log;
    int coins_after_restart = -1;
    int best_after_restart = -1;
};

// A mini-game route from the splash on a settings file of its own, then a fresh start on the
// same file, as after closing the game.
MiniGameRun play(const std::string& route, std::uint64_t seed, bool third_start = false) {
    // Process id, route and seed are all in the name, so test processes running side by side and
    // the cases within one process do not share settings.
    fs::path prefs = fs::path(testing::TempDir()) /
                     ("pk_minigame_" + std::to_string(::getpid()) + "_" + route + "_" + std::to_string(seed) + ".json");
    // A file left under the same name would carry old coins into this run and could satisfy the
    // wallet check by itself.
    fs::remove(prefs);
    // A third start of the game, whose main menu asks whether the child likes it.
    if (third_start) {
        engine::World before({.prefs_path = prefs.string()});
        before.prefs().set_int("PrivacyPolicy", 1);
        before.prefs().set_int("ratePopupCount", 3);
        before.step(platform::headless::kFrameSeconds);
    }
    MiniGameRun r;
    {
        // The inner scope destroys this world before the second one opens the same file; trace and
        // log are copied out first because they go with it.
        test_support::TestWorld game_world({.ad_notices = true, .config = {.prefs_path = prefs.string(), .seed = seed}});
        game_world.start_game();
        game::Player player(game_world.world);
        r.exit_code = game::play_route(player, *game::find_route(route), {.seed = seed});
        player.frames(1);
        r.trace = game_world.trace;
        r.log = game_world.log;
    }
    engine::World again({.prefs_path = prefs.string()});
    r.coins_after_restart = again.prefs().get_int(game::pref::TotalCoin);
    r.best_after_restart = again.prefs().get_int(game::pref::Score);
    fs::remove(prefs);
    return r;
}

// Searching backwards from position 0 can match only at the start of a line, so "fruit lost with "
// accepts any count after it but not the same words further along.
bool traced_prefix(const std::vector<std::string>& trace, std::string_view prefix) {
    for (const auto& line : trace)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

struct RouteCase {
    const char* route;
    std::string_view scene;
    const char* result;  // the start of the route's last line
    bool pays;           // the wallet grows
};

TEST(MiniGameRoutes, EachGameIsReachedFromTheMainMenuAndEndsInItsPopUpWithTheCoinsKept) {
    for (const RouteCase& c : {RouteCase{"balloon", game::scene::Mini_Game_Balloon_Pop, "balloon won with 30 pops", true},
                               RouteCase{"balloon_lose", game::scene::Mini_Game_Balloon_Pop, "balloon lost with 3 pops", false},
                               RouteCase{"fruit", game::scene::Mini_Game_Fruit_Catch, "fruit won with 30 fruits and 30 coins", true},
                               RouteCase{"fruit_lose", game::scene::Mini_Game_Fruit_Catch, "fruit lost with ", true}}) {
        for (std::uint64_t seed : {1, 7}) {
            SCOPED_TRACE(std::string(c.route) + " seed " + std::to_string(seed));
            MiniGameRun r = play(c.route, seed);
            ASSERT_EQ(r.exit_code, 0) << (r.trace.empty() ? "" : r.trace.back());
            EXPECT_TRUE(test_support::traced_in_order(
                r.trace, {test_support::scene_line(game::scene::Main_Menu), test_support::load_line(c.scene),
                          test_support::scene_line(c.scene), "autoplay done"}));
            EXPECT_TRUE(traced_prefix(r.trace, c.result));
            // A false pays leaves the wallet unchecked; it does not assert that the coins are
            // zero.
            if (c.pays) {
                EXPECT_GT(r.coins_after_restart, 0);
            }
            // Only a lost balloon round keeps a best score.
            EXPECT_EQ(r.best_after_restart, std::string(c.route) == "balloon_lose" ? 3 : 0);
            for (const auto& line : r.log) EXPECT_EQ(line.find("error"), std::string::npos) << line;
        }
    }
}

TEST(MiniGameRoutes, TheRatingQuestionOfAThirdStartIsAnsweredOnTheWayToTheGame) {
    MiniGameRun r = play("fruit_lose", 1, true);
    ASSERT_EQ(r.exit_code, 0) << (r.trace.empty() ? "" : r.trace.back());
    EXPECT_TRUE(test_support::traced_in_order(r.trace, {test_support::scene_line(game::scene::Mini_Game_Fruit_Catch),
                                                        "autoplay done"}));
}

}  // namespace
