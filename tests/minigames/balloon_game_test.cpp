/*
 * Plays the balloon mini-game through simulated taps and a stepped clock, from the first release
 * to a win or a loss. The fixture loads the scene, and its helpers wait for balloons, pop them and
 * read back what changed. The tests check four places: the scene's own objects, the pop count in
 * GameManager, the saved wallet and best score, and the trace of events. Releases come on whole
 * seconds after a load, and a win is granted only at a release, so several waits are chosen to
 * fall between two of them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/pref_keys.h"
#include "game/minigames/balloon/balloon_parts.h"
#include "game/minigames/balloon/controller.h"
#include "kitchen/kitchen_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

class BalloonGame : public kitchen_test::KitchenTest {
protected:
    // The scene is already running when a test body starts, so a test that needs other saved
    // values must set them and load again.
    BalloonGame() { load("Mini_Game_Balloon_Pop"); }

    std::vector<Ref<GameObject>> balloons() { return world.find_all_with_tag("Player"); }
    game::Baloon_Handler& handler() { return game::Baloon_Handler::instance.get(); }
    // Handed out by reference so that a test can write it and start a round a few pops short of
    // the goal of 30.
    int& pops_to_goal() { return game::GameManager::Instance().G_Balloon_Count; }
    int coins() { return world.prefs().get_int(game::pref::TotalCoin); }

    // Waits for a balloon well inside the screen and taps it.
    Ref<GameObject> pop_one() {
        // The Ref returned may go dead: a popped balloon is destroyed, and the Ref then tests
        // false.
        Ref<GameObject> target = wait_for_balloon();
        player.tap_at(player.screen_point(*target));
        return target;
    }
    Ref<GameObject> wait_for_balloon() {
        Ref<GameObject> target;
        player.wait_until("a balloon to pop", [&] {
            // With no break, the last balloon in the band from -2.5 to 1 is taken. The band keeps
            // the tap away from the lower edge and from the bunting, where the round would end.
            for (auto& b : balloons())
                if (b->transform().position().y > -2.5f && b->transform().position().y < 1) target = b;
            return static_cast<bool>(target);
        });
        return target;
    }
    // Lets balloons rise to the bunting without a pop.
    void wait_for_game_over() {
        // A round ends with just one of these banners, Best_Banner for a new best and Score_Banner
        // otherwise, so either one ends the wait.
        player.wait_until("the game-over panel", [&] { return shown("Score_Banner") || shown("Best_Banner"); });
    }
    bool splashing() {
        // rfind with position 0 matches only at the start of the name, which makes it a prefix
        // test. An effect that exists but is not playing does not count.
        for (auto& o : world.objects())
            if (auto p = o->component<engine::ParticleSystem>(); p && o->name.rfind("Clr_Part_", 0) == 0 && p->is_playing())
                return true;
        return false;
    }
};

TEST_F(BalloonGame, BalloonsRiseFromBelowTheScreenOneASecondAcrossTheSky) {
    // Just past the fourth release, at one a second; the extra 0.05 keeps the count clear of
    // rounding at the tick.
    player.advance(4.05);
    auto risen = balloons();
    ASSERT_EQ(risen.size(), 4u);
    // Start values beyond the expected positions, so the first balloon replaces them.
    float lowest = 10, left = 10, right = -10;
    for (auto& b : risen) {
        engine::Vec3 at = b->transform().position();
        lowest = std::min(lowest, at.y);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
    }
    // The newest balloon left only about 0.05 s ago, so it must still be down where balloons
    // start.
    EXPECT_LT(lowest, -4.0f);
    EXPECT_GT(right - left, 0.5f);
}

// A balloon rises slowly enough to be seen and popped: its body is on screen, below the
// bunting, for at least eight seconds before it ends the round.
TEST_F(BalloonGame, ABalloonIsInViewForEightSecondsBeforeItReachesTheBunting) {
    // Pixel row 720 is the bottom edge of the view, turned into a world height at depth 10.
    const float screen_bottom = world.main_camera()->screen_to_world({640, 720}, 10).y;
    player.advance(1.05);
    ASSERT_EQ(balloons().size(), 1u);
    Ref<GameObject> first = balloons().front();
    player.wait_until("the first balloon in view", [&] { return first->transform().position().y > screen_bottom; });
    // Timing starts when the balloon's middle crosses the bottom edge, not at its release, since
    // the climb below the screen gives a child nothing to tap.
    double in_view = world.time();
    wait_for_game_over();
    EXPECT_GE(world.time() - in_view, 8.0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "minigame balloon lost"), 1);
    EXPECT_FALSE(traced("minigame balloon won"));
}

TEST_F(BalloonGame, APopCountsLightsItsColourAndSplashesWhereTheFingerWas) {
    Ref<GameObject> balloon = pop_one();
    player.frames(1);
    EXPECT_FALSE(balloon);
    EXPECT_EQ(handler().maxPop, 1);
    EXPECT_EQ(pops_to_goal(), 1);
    EXPECT_EQ(find("Score")->component<engine::Text>()->text, "1");
    EXPECT_TRUE(splashing());
    int lit = 0;
    // The comparison adds 1 for each fully opaque marker, so the sum is the number of colours lit.
    for (auto& marker : handler().Baloon_Alpha) lit += marker->color.a == 1;
    EXPECT_EQ(lit, 1);
}

TEST_F(BalloonGame, ABalloonOfAnUnknownColourStillCountsAndPopsWithoutColourEffects) {
    Ref<GameObject> balloon = wait_for_balloon();
    // A sprite name that matches no colour: the pop must still count, while no splash plays and no
    // marker reaches full alpha.
    balloon->component<engine::SpriteRenderer>()->sprite = "balloon_unknown";
    player.tap_at(player.screen_point(*balloon));
    player.frames(1);
    EXPECT_FALSE(balloon);
    EXPECT_EQ(handler().maxPop, 1);
    EXPECT_EQ(pops_to_goal(), 1);
    EXPECT_FALSE(splashing());
    for (auto& marker : handler().Baloon_Alpha) EXPECT_LT(marker->color.a, 1);
}

TEST_F(BalloonGame, ACoinBalloonPaysOneCoinIntoTheWalletAndTheRound) {
    Ref<GameObject> balloon = wait_for_balloon();
    // Child 0 makes this a coin balloon; switching it on saves waiting for one to turn up.
    balloon->transform().child(0)->set_active(true);
    int before = coins();
    player.tap_at(player.screen_point(*balloon));
    EXPECT_EQ(coins(), before + 1);
    EXPECT_TRUE(traced("coin +1 tap"));
    EXPECT_EQ(handler().EarnCoin, 1);
}

// The win pop-up says what the round's coin balloons paid from the moment it opens (a blink aside).
TEST_F(BalloonGame, TheWinPopUpShowsTheCoinsTheRoundPaid) {
    player.advance(2.5);
    int before = coins();
    // 27 and the three pops below make 30, and each of the three pays a coin.
    pops_to_goal() = 27;
    for (int i = 0; i < 3; ++i) {
        Ref<GameObject> balloon = wait_for_balloon();
        balloon->transform().child(0)->set_active(true);
        player.tap_at(player.screen_point(*balloon));
    }
    player.wait_until("the win", [&] { return shown("Level_Cmp_Pop_Up"); });
    EXPECT_EQ(coins(), before + 3);
    std::string said;
    for (int frame = 0; frame < 90; ++frame) {
        said = find("Level_Cmp_Pop_Up_Coins")->component<engine::Text>()->text;
        // The text may be empty for the first frames, but once filled it must never show another
        // number, such as a count climbing from 0.
        if (!said.empty()) {
            EXPECT_EQ(said, "3") << "frame " << frame;
        }
        player.frames(1);
    }
    // Needed besides the loop's check, which would pass if the text stayed empty throughout.
    EXPECT_EQ(said, "3");
}

// The thirtieth pop, alone or with another in the same second, wins at the next release.
TEST_F(BalloonGame, TheThirtiethPopWinsAtTheNextTickAndClearsTheSky) {
    for (int pops_in_a_second : {1, 2}) {
        load("Mini_Game_Balloon_Pop");
        // Halfway between the releases at 2 s and 3 s, which leaves room to pop before the next
        // tick.
        player.advance(2.5);
        // Starts at 29 for one pop and at 28 for two, so both rounds arrive at exactly 30.
        pops_to_goal() = 30 - pops_in_a_second;
        for (int i = 0; i < pops_in_a_second; ++i) pop_one();
        EXPECT_EQ(pops_to_goal(), 30);
        EXPECT_FALSE(shown("Level_Cmp_Pop_Up")) << pops_in_a_second;

        // A whole second is sure to contain the next release, whenever the last pop fell.
        player.advance(1.0);
        EXPECT_TRUE(shown("Level_Cmp_Pop_Up")) << pops_in_a_second;
        // The trace is kept across loads, so it holds one win after the first round and two after
        // the second.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "minigame balloon won"), pops_in_a_second);
        EXPECT_TRUE(balloons().empty());
        EXPECT_FALSE(shown("Baloon_GameOver_Line"));
        EXPECT_EQ(pops_to_goal(), 0);
        // A win does not touch the best score.
        EXPECT_EQ(world.prefs().get_int(game::pref::Score), 0);
    }
}

// One saved best score and what a round of two pops must make of it. The behaviour text becomes
// the test's name.
struct GameOverCase {
    const char* behaviour;
    int best_before;
    bool new_best;
    int best_after;
};

class BalloonGameOver : public BalloonGame, public testing::WithParamInterface<GameOverCase> {};

TEST_P(BalloonGameOver, TheGameOverPanelComparesThePopsWithTheBest) {
    const GameOverCase& c = GetParam();
    world.prefs().set_int(game::pref::Score, c.best_before);
    // The fixture's constructor loaded the scene before the best score was set; loading again lets
    // the board show it.
    load("Mini_Game_Balloon_Pop");
    EXPECT_EQ(game::Baloon_Score::instance->HighScore->text, std::to_string(c.best_before));
    pop_one();
    pop_one();
    wait_for_game_over();
    player.advance(0.5);

    EXPECT_EQ(shown("Best_Banner"), c.new_best);
    EXPECT_EQ(shown("Score_Banner"), !c.new_best);
    EXPECT_EQ(shown("HighScoreobj"), !c.new_best);
    EXPECT_EQ(find("CurrentScore")->component<engine::Text>()->text, "2");
    EXPECT_EQ(world.prefs().get_int(game::pref::Score), c.best_after);
    EXPECT_TRUE(balloons().empty());
    EXPECT_FALSE(shown("Level_Cmp_Pop_Up"));
}

// Against two pops, a best of 1 is beaten and becomes 2, while 2 and 9 stay. A tie is not a new
// best.
INSTANTIATE_TEST_SUITE_P(Cases, BalloonGameOver,
                         testing::Values(GameOverCase{"more than the best", 1, true, 2},
                                         GameOverCase{"equal to the best", 2, false, 2},
                                         GameOverCase{"below the best", 9, false, 9}),
                         [](const auto& info) {
                             // GoogleTest allows no spaces in these names, so "equal to the best"
                             // becomes "equal_to_the_best".
                             std::string name = info.param.behaviour;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST_F(BalloonGame, TwoBalloonsReachingTheBuntingTogetherEndTheRoundOnce) {
    world.prefs().set_int(game::pref::Score, 0);
    // One pop against a saved best of 0 makes this loss a new best of 1.
    pop_one();
    auto& spawner = *world.find_component<game::Baloon_Generator>();
    float line = find("Baloon_GameOver_Line")->transform().position().y;
    for (float x : {-2.0f, 2.0f}) {
        Ref<GameObject> balloon = world.instantiate(spawner.Baloon);
        // Both start at the same height, 1.2 under the line, so they arrive together.
        balloon->transform().set_position({x, line - 1.2f, 0});
        balloon->set_active(true);
    }
    wait_for_game_over();
    player.advance(0.5);
    // The new best of 1 is told once: the second balloon does not tell it again as a tie.
    EXPECT_TRUE(shown("Best_Banner"));
    // Judged a second time, the score of 1 would meet the best of 1 just saved and bring up this
    // banner as well.
    EXPECT_FALSE(shown("Score_Banner"));
    EXPECT_EQ(world.prefs().get_int(game::pref::Score), 1);
}

TEST_F(BalloonGame, ARoundLostAtTheBuntingStaysLostWhenTheThirtiethPopCameJustBefore) {
    player.advance(2.5);
    // The next pop makes 30, but the win has to wait for the release at 3 s.
    pops_to_goal() = 29;
    pop_one();
    auto& spawner = *world.find_component<game::Baloon_Generator>();
    float line = find("Baloon_GameOver_Line")->transform().position().y;
    Ref<GameObject> late = world.instantiate(spawner.Baloon);
    // Only 0.7 under the line, so this balloon touches it before that release comes.
    late->transform().set_position({0, line - 0.7f, 0});
    late->set_active(true);
    // Runs past the release that would have granted the win, to show that the loss already stands.
    player.advance(1.2);
    EXPECT_TRUE(shown("GameOver"));
    EXPECT_FALSE(shown("Level_Cmp_Pop_Up"));
    EXPECT_TRUE(traced("minigame balloon lost"));
    EXPECT_FALSE(traced("minigame balloon won"));
}

}  // namespace
