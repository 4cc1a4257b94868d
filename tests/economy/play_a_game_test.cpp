// The level-complete counter offers the mini-games beside its Next: each button there loads its game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "game/core/pop_up_handler.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_names.h"
#include "game/core/scene_parts.h"
#include "game/game.h"
#include "game/serving/level_complete/popups.h"

namespace {

// Drives the level-complete pop-ups on a small scene built by hand, while the mini-games they lead
// to come from the game's own scene registration. Each pass builds the scene under the name End,
// opens a pop-up through the parts its builder handed back, clicks a mini-game button and checks
// which scene is then active. The second test also taps the big coins first and compares the
// balance and the trace with the number of taps.
class PlayAGame : public core_test::CoreTest {
protected:
    PlayAGame() { game::register_scenes(world); }
};

TEST_F(PlayAGame, TheCounterPopUpsGameButtonsLoadEachMiniGame) {
    for (auto [button, scene] : {std::pair{"Level_Balloon_Game_Btn", game::scene::Mini_Game_Balloon_Pop},
                                 std::pair{"Level_Fruit_Game_Btn", game::scene::Mini_Game_Fruit_Catch}}) {
        game::scenes::level_complete::LevelComplete parts;
        // The builder runs at load and fills this pass's parts through the reference, so the scene
        // is added again each pass and parts is read only after load.
        add_scene("End", [&parts](engine::World& w) {
            game::scenes::common::camera(w);
            parts = game::scenes::level_complete::add_level_complete(w);
        });
        load("End");
        frame();
        EXPECT_FALSE(world.find(button)) << "hidden until the counter shows";
        parts.popups->ActiveLevelComplete_CoinCounterPopUp();
        frame();
        ASSERT_TRUE(world.find(button));
        world.find(button)->component<engine::Button>()->click();
        frame();
        EXPECT_EQ(world.scenes().active_name(), scene);
    }
}

// The child taps the big coins and goes straight on to a mini-game: every coin tapped is on the
// balance, though the last ones are still flying when the scene goes.
TEST_F(PlayAGame, AMiniGameChosenRightAfterTheBigCoinsKeepsEveryCoin) {
    for (double after : {0.15, 0.3, 0.5}) {
        SCOPED_TRACE(after);
        world.prefs().set_int(game::pref::TotalCoin, 0);
        // The world outlives a pass: without these resets, five coins in each of two passes would
        // count as ten in the second.
        trace.clear();
        game::scenes::level_complete::LevelComplete parts;
        add_scene("End", [&parts](engine::World& w) {
            game::scenes::common::camera(w);
            parts = game::scenes::level_complete::add_level_complete(w);
        });
        load("End");
        frame();
        parts.popups->Active_LevelComplete_CoinPopUp();
        advance(2);
        int tapped = 0;
        std::vector<engine::Ref<engine::Button>> coins;
        // Gathered before any click, since a tap's burst adds objects to the list being walked.
        for (auto& o : world.objects())
            if (!o->destroyed() && o->name == "Big_Coin_Face") coins.push_back(o->component<engine::Button>());
        for (auto& coin : coins) {
            coin->click();
            ++tapped;
        }
        // With no coins found, the checks below would pass as zero equals zero.
        ASSERT_GE(tapped, 5);
        advance(after);
        ASSERT_TRUE(world.find("Level_Balloon_Game_Btn"));
        world.find("Level_Balloon_Game_Btn")->component<engine::Button>()->click();
        advance(2);
        EXPECT_EQ(world.scenes().active_name(), game::scene::Mini_Game_Balloon_Pop);
        // Each coin pays 1 from a zero balance, so five taps must give exactly 5 and five trace
        // lines; a lost or doubled payment breaks the match.
        EXPECT_EQ(world.prefs().get_int(game::pref::TotalCoin), tapped);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "coin +1 tap"), tapped);
    }
}

}  // namespace
