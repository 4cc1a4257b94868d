// Achievements on the game's own kept objects: the notification cards, the list with its claim
// buttons and the counter on the achievements button.
#include "game/economy/achievements.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/prefs.h"
#include "engine/render.h"
#include "game/economy/achievements_scene.h"
#include "menus/menu_fixture.h"

namespace {

using game::AchievementUpdater;

// Registers the scene but does not load it, so a test can first write the settings an earlier run
// would have left and then call load("Menu").
class AchievementsTest : public menu_test::GameTest {
protected:
    AchievementsTest() {
        // The splash's kept data and the main menu's kept button, as a run brings them.
        world.scenes().add("Menu", [](engine::World& w) {
            game::scenes::add_achievement_data(w);
            game::scenes::add_achievements_button(w);
        });
    }
    engine::Prefs& prefs() { return world.prefs(); }
    // One dish adds 10 to three achievements, in the order in which their cards are later
    // expected.
    void finish_free_dish() {
        for (const char* key : {"BronzeFree", "SilverFree", "GoldFree"}) AchievementUpdater::Report(key, 10);
    }
    // An achievement as an earlier run left it: its target reached and announced.
    void reached(const char* key, float progress) {
        prefs().set_float(key, progress);
        prefs().set_int(std::string(key) + "unlock", 1);
    }
    // An object that does not exist counts as not shown, and so does one hidden through a parent.
    // text() has no such check and needs the object to be there.
    bool shown(const char* name) {
        engine::GameObject* o = any_named(name);
        return o && o->active_in_hierarchy();
    }
    std::string text(const std::string& name) { return any_named(name)->component<engine::Text>()->text; }
    // Gives the counter as text, or "none" when the badge is hidden, so a hidden badge and a badge
    // reading 0 stay apart.
    std::string badge() { return shown("Achievements_Badge") ? text("Achievements_Badge_Text") : "none"; }
    void open_list() {
        any_named("Achievements Button")->component<engine::Button>()->click();
        frame();
    }
    void claim(int row) {
        any_named("Achievement_Row_" + std::to_string(row) + "_Claim")->component<engine::Button>()->click();
        frame();
    }
};

TEST_F(AchievementsTest, CrossingTheTargetAnnouncesOnceAndProgressGoesOnRising) {
    load("Menu");
    finish_free_dish();
    finish_free_dish();
    EXPECT_FALSE(shown("Achievement_Unlock_Notification"));
    finish_free_dish();
    // No frame has run since the dishes, so the announcement must come up within the third report
    // itself, when BronzeFree goes from 20 to 30.
    EXPECT_TRUE(shown("Achievement_Unlock_Notification"));
    EXPECT_EQ(text("Achievement_Unlock_Notification_Text"), "Little Cook is Unlocked");
    frame();
    EXPECT_EQ(badge(), "1");
    advance(2.2);
    EXPECT_FALSE(shown("Achievement_Unlock_Notification"));

    finish_free_dish();
    frame();
    EXPECT_FALSE(shown("Achievement_Unlock_Notification"));
    // Four dishes of 10 make 40, so progress is not held at the target of 30.
    EXPECT_FLOAT_EQ(prefs().get_float("BronzeFree"), 40);
    EXPECT_EQ(badge(), "1");
    EXPECT_TRUE(traced("achievement BronzeFree 10"));
}

TEST_F(AchievementsTest, ThreeQuickDishesShowEveryProgressCardInTurn) {
    load("Menu");
    for (int dish = 0; dish < 3; ++dish) finish_free_dish();

    // The third bronze step is the unlock announcement, not a progress card. The cards count
    // dishes, as the free-mode goals do.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Little Cook", "0"}, {"Happy Cook", "0"}, {"Star Cook", "0"},  {"Little Cook", "1"},
        {"Happy Cook", "1"},  {"Star Cook", "1"},  {"Happy Cook", "2"}, {"Star Cook", "2"},
    };
    std::vector<std::pair<std::string, std::string>> seen;
    std::vector<double> at;
    bool was_shown = false;
    while (world.time() < 30) {
        frame();
        bool now = shown("Achievement_Update_Notification");
        if (now && !was_shown) {
            seen.emplace_back(text("Achievement_Update_Notification_Text"),
                              text("Achievement_Update_Notification_Already"));
            at.push_back(world.time());
            EXPECT_EQ(text("Achievement_Update_Notification_Adding"), "+1");
        }
        was_shown = now;
    }
    EXPECT_EQ(seen, expected);
    ASSERT_EQ(at.size(), expected.size());
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 2.1, 0.05) << "card " << i;
}

TEST_F(AchievementsTest, AClaimPaysItsRewardOnceAndLowersTheCounter) {
    reached("BronzeFree", 30);
    reached("SilverFree", 100);
    prefs().set_int("TotalCoin", 7);
    load("Menu");
    EXPECT_EQ(badge(), "2");

    open_list();
    EXPECT_TRUE(shown("Achievement_Row_2_Claim"));
    EXPECT_TRUE(shown("Achievement_Row_3_Reward"));
    EXPECT_EQ(text("Achievement_Row_2_Progress"), "10");
    claim(2);
    EXPECT_EQ(prefs().get_int("TotalCoin"), 57);
    EXPECT_TRUE(traced("coin +50 medal"));
    EXPECT_EQ(prefs().get_int("isHappy Cook"), 1);
    EXPECT_TRUE(shown("Achievement_Row_2_Claimed"));
    EXPECT_FALSE(shown("Achievement_Row_2_Claim"));
    EXPECT_EQ(badge(), "1");

    claim(1);
    EXPECT_EQ(prefs().get_int("TotalCoin"), 77);
    EXPECT_EQ(badge(), "none");

    // A second tap on a paid row pays nothing.
    any_named("Achievement_Row_2")->component<game::AchievementItem>()->ClaimBtn();
    EXPECT_EQ(prefs().get_int("TotalCoin"), 77);
    EXPECT_EQ(badge(), "none");
}

// Each row counts in what its goal names: free-mode goals in dishes, the judges' and the
// recipe book's in points.
TEST_F(AchievementsTest, EachRowCountsWhatItsGoalNames) {
    load("Menu");
    finish_free_dish();
    AchievementUpdater::Report("BronzeOrder", 7.5f);
    open_list();
    struct Row {
        int row;
        const char* description;
        const char* progress;
        const char* target;
    };
    for (Row r :
         {Row{1, "Cook 3 dishes your way", "1", "3"}, Row{3, "Cook 30 dishes your way", "1", "30"},
          Row{4, "Win 30 points from the judges", "7.5", "30"}, Row{7, "Win 30 recipe book points", "0", "30"}}) {
        std::string row = "Achievement_Row_" + std::to_string(r.row);
        EXPECT_EQ(text(row + "_Description"), r.description);
        EXPECT_EQ(text(row + "_Progress"), r.progress) << row;
        EXPECT_EQ(text(row + "_Target"), r.target) << row;
    }
    // The bar fills by the same count: a third of the way to three dishes.
    EXPECT_NEAR(any_named("Achievement_Row_1_Bar_Fill")->component<engine::Image>()->fill_amount, 1.0f / 3, 1e-5);
}

// Three achievements are reached and Little Cook is already claimed, which leaves 2 to count.
// Counting again on the second load would give 4.
TEST_F(AchievementsTest, ANewRunCountsTheUnclaimedAgainAndAReturnToTheMenuDoesNotCountTwice) {
    reached("GoldOrder", 310);
    reached("BronzeMenu", 30);
    reached("BronzeFree", 30);
    prefs().set_int("isLittle Cook", 1);
    load("Menu");
    EXPECT_EQ(badge(), "2");

    load("Menu");
    frame();
    EXPECT_EQ(badge(), "2");
    int holders = 0;
    // Destroyed objects may still be in the list, so they are left out before the kept holders are
    // counted.
    for (auto& o : world.objects()) holders += !o->destroyed() && o->name == "Achi_Btn_dont_destroy";
    EXPECT_EQ(holders, 1);
    open_list();
    EXPECT_TRUE(shown("Achievement_Row_1_Claimed"));
    // Opening the list is not a claim, so the counter stays as it was.
    EXPECT_EQ(badge(), "2");
}

}  // namespace
