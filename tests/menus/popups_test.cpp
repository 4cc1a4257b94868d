// A pop-up or a full-screen card holds the child's hands until it closes: buttons outside it,
// drawn over it or not, do nothing, and one back press does one thing, on the top-most card.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/pointer.h"
#include "engine/ui.h"
#include "engine/prefs.h"
#include "game/ads/ads_service.h"
#include "game/ads/house_ads.h"
#include "game/autoplay/player.h"
#include "game/core/scene_names.h"
#include "menus/menu_fixture.h"

namespace {

class Popups : public menu_test::GameTest {
protected:
    bool shown(std::string_view name) { return static_cast<bool>(find(name)); }
    void press_back() {
        world.input().back_down();
        frame();
        world.input().back_up();
        frame();
    }
    // A finger on the object's middle, whatever is drawn there.
    void tap_on(std::string_view name) {
        engine::GameObject* o = any_named(name);
        ASSERT_NE(o, nullptr) << name;
        engine::Vec2 at = engine::ui_screen_rect(*o).center();
        world.input().press(at);
        frame();
        world.input().release();
        frame();
    }
    game::Player player{world};
};

TEST_F(Popups, LeaveTheGameKeepsTheTrophyButtonAndTheBackKeyClosesOnlyIt) {
    world.prefs().set_int("PrivacyPolicy", 1);
    load(game::scene::Main_Menu);
    advance(1);
    ASSERT_TRUE(shown("Achievements Button"));
    press_back();
    ASSERT_TRUE(shown("Exit_Panel_Pop_Up"));

    // The trophy is drawn over the pop-up's veil, yet a tap on it opens nothing.
    tap_on("Achievements Button");
    advance(0.5);
    EXPECT_FALSE(shown("Achievement_Panel"));
    EXPECT_TRUE(shown("Exit_Panel_Pop_Up"));

    // One back press: the pop-up closes, and nothing opens in its place.
    press_back();
    advance(0.5);
    EXPECT_FALSE(shown("Exit_Panel_Pop_Up"));
    EXPECT_FALSE(shown("Achievement_Panel"));
    EXPECT_EQ(services.quit_calls, 0);

    // My Medals is a pop-up too: the back key closes it, and the next one asks to leave.
    tap_on("Achievements Button");
    advance(0.5);
    ASSERT_TRUE(shown("Achievement_Panel"));
    press_back();
    advance(0.5);
    EXPECT_FALSE(shown("Achievement_Panel"));
    EXPECT_FALSE(shown("Exit_Panel_Pop_Up"));
    press_back();
    EXPECT_TRUE(shown("Exit_Panel_Pop_Up"));
}

TEST_F(Popups, ThePrivacyPanelKeepsTheBackKey) {
    load(game::scene::Main_Menu);
    ASSERT_TRUE(shown("Privacy_Panel"));
    press_back();
    advance(0.5);
    EXPECT_FALSE(shown("Exit_Panel_Pop_Up"));
    EXPECT_TRUE(shown("Privacy_Panel"));
    tap_on("Achievements Button");
    advance(0.5);
    EXPECT_FALSE(shown("Achievement_Panel"));
    EXPECT_EQ(services.quit_calls, 0);
}

TEST_F(Popups, TheBackKeyClosesAFullScreenCardBeforeTheSceneUnderItHearsIt) {
    world.prefs().set_int("PrivacyPolicy", 1);
    load(game::scene::Splash);
    advance(1.2);
    load(game::scene::Pasta_Dough_Rolling);
    auto house = world.find_component<game::HouseAds>();
    ASSERT_TRUE(house);
    house->load(game::AdKind::Interstitial, game::HouseAds::kUnits[1]);
    advance(0.2);
    house->show(game::AdKind::Interstitial);
    advance(0.2);
    ASSERT_TRUE(shown("House_Interstitial"));
    ASSERT_FALSE(shown("House_Interstitial_Close"));

    // Before its close button shows, the key does nothing at all.
    press_back();
    EXPECT_TRUE(shown("House_Interstitial"));
    EXPECT_FALSE(shown("Leave_Dialog"));
    // The home button under the card cannot be reached either.
    tap_on("Home_Btn");
    EXPECT_FALSE(shown("Leave_Dialog"));

    advance(game::HouseAds::kInterstitialCloseAfter);
    ASSERT_TRUE(shown("House_Interstitial_Close"));
    press_back();
    advance(0.2);
    EXPECT_FALSE(shown("House_Interstitial"));
    EXPECT_FALSE(shown("Leave_Dialog"));
    // The card gone, the kitchen hears the next press.
    press_back();
    EXPECT_TRUE(shown("Leave_Dialog"));
}

}  // namespace
