#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/animation.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "game/autoplay/player.h"
#include "game/ads/consent.h"
#include "game/core/game_manager.h"
#include "game/core/loading_handeler_wj.h"
#include "game/core/scene_parts.h"
#include "game/core/settings.h"
#include "game/core/way_home.h"
#include "game/menus/mode_selection/controller.h"
#include "game/menus/recipe_book/controller.h"
#include "game/menus/recipe_book/page_curl_book.h"
#include "game/serving/book_checking_controller.h"
#include "game/core/parental_gate.h"
#include "menus/menu_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::Vec3;
using game::GameManager;

class Menus : public menu_test::GameTest {
protected:
    game::Player& hand() { return player; }
    bool shown(std::string_view name) { return static_cast<bool>(find(name)); }
    std::string text_of(std::string_view name) { return any_named(name)->component<engine::Text>()->text; }
    bool interactable(std::string_view name) { return any_named(name)->component<engine::Button>()->interactable; }
    game::PageCurlBook& book() { return *world.find_component<game::PageCurlBook>(); }
    void settle_book() {
        while (book().turning()) frame();
    }
    Vec3 position(std::string_view name) { return any_named(name)->transform().position(); }
    Vec3 scale(std::string_view name) { return any_named(name)->transform().local_scale(); }
    // A grown-up answers the parental gate that a way out of the game asks.
    void pass_gate() {
        ASSERT_TRUE(shown("Parental_Gate"));
        for (int digit : game::ParentalGate::instance->answer()) hand().tap("Gate_Key_" + std::to_string(digit));
        EXPECT_FALSE(shown("Parental_Gate"));
    }

    game::Player player{world};
};

// --- mode selection ---

TEST_F(Menus, AFirstStartShowsNoProgressAndALockedBook) {
    load(game::scene::Mode_Selection);
    EXPECT_EQ(text_of("Free_Mode_Text"), "0/5");
    EXPECT_EQ(text_of("Order_Mode_Text"), "0/5");
    EXPECT_TRUE(shown("Book_Mode_Lock"));
    EXPECT_FALSE(interactable("Book_Mode"));

    // A tap on the locked book lands on its padlock, which explains how the book opens.
    hand().tap_at(hand().screen_point(*any_named("Book_Mode")));
    EXPECT_TRUE(shown("Book_Unlock_Panel"));
    EXPECT_EQ(GameManager::Instance().G_Book_Mode(), 0);
}

TEST_F(Menus, TheBookOpensOnlyWhenBothModesReachFive) {
    struct Case {
        int free, order;
        bool open;
    };
    for (Case c : {Case{5, 4, false}, Case{4, 5, false}, Case{0, 5, false}, Case{5, 5, true}}) {
        SCOPED_TRACE(std::to_string(c.free) + " and " + std::to_string(c.order));
        world.prefs().set_int("FreeModePref", c.free);
        world.prefs().set_int("OrderModePref", c.order);
        load(game::scene::Mode_Selection);
        EXPECT_EQ(shown("Book_Mode_Lock"), !c.open);
        EXPECT_EQ(interactable("Book_Mode"), c.open);
        EXPECT_EQ(text_of("Free_Mode_Text"), std::to_string(c.free) + "/5");
        EXPECT_EQ(game::GameManager::Instance().Order_Mode_Int, c.order);
    }
}

TEST_F(Menus, AFifthDishOpensTheBookOnTheNextVisit) {
    world.prefs().set_int("FreeModePref", 5);
    world.prefs().set_int("OrderModePref", 4);
    load(game::scene::Mode_Selection);
    // The fifth order finishes while the screen is up (as the judges' scene would do it).
    game::GameManager::Instance().Order_Mode_Dish_Finished();
    frames(2);
    EXPECT_TRUE(shown("Book_Mode_Lock"));

    load(game::scene::Mode_Selection);
    EXPECT_FALSE(shown("Book_Mode_Lock"));
    EXPECT_TRUE(interactable("Book_Mode"));
}

TEST_F(Menus, TheModeSelectionClearsTheModeAndAChoiceSetsExactlyOne) {
    GameManager& gm = GameManager::Instance();
    gm.set_mode(game::Mode::Book);
    load(game::scene::Mode_Selection);
    EXPECT_EQ(gm.mode(), game::Mode::None);

    // A second tap while the first choice is on its way does not pick a second mode.
    hand().tap("Order_Mode");
    hand().tap("Free_Mode");
    EXPECT_EQ(gm.G_Order_Mode(), 1);
    EXPECT_EQ(gm.G_Simple_Mode(), 0);
    advance(0.25);
    auto loading = any_named("Loading_Panel");
    EXPECT_TRUE(loading->active_self());
    EXPECT_EQ(loading->component<game::LoadingHandeler_WJ>()->sceneName, game::scene::Order_Generate);
    EXPECT_TRUE(traced(test_support::load_line(game::scene::Order_Generate)));
}

TEST_F(Menus, ThePadlockPanelSellsTheBookForCoinsOnlyToAChildWhoHasThem) {
    load(game::scene::Mode_Selection);
    world.prefs().set_int("TotalCoin", 99);
    hand().tap("Book_Mode_Lock");
    hand().tap("Buy_Btn_Book_Menu");
    // Short of coins: nothing is spent, the book stays shut and the coin shop offers a video.
    EXPECT_EQ(world.prefs().get_int("TotalCoin"), 99);
    EXPECT_TRUE(shown("Book_Mode_Lock"));
    EXPECT_FALSE(shown("Book_Unlock_Panel"));
    EXPECT_TRUE(shown("Coin_Shop_Pop_Up"));
    EXPECT_EQ(world.prefs().get_int("FreeModePref"), 0);

    world.prefs().set_int("TotalCoin", 130);
    // The shop spins in first.
    advance(0.6);
    hand().tap("Coin_Shop_Close_Btn");
    EXPECT_FALSE(shown("Coin_Shop_Pop_Up"));
    EXPECT_FALSE(shown("Disable_Btn_Obj"));
    hand().tap("Book_Mode_Lock");
    hand().tap("Buy_Btn_Book_Menu");
    EXPECT_EQ(world.prefs().get_int("TotalCoin"), 30);
    EXPECT_TRUE(traced("unlock Book_Mode"));
    EXPECT_FALSE(shown("Book_Mode_Lock"));
    EXPECT_FALSE(shown("Book_Unlock_Panel"));
    EXPECT_TRUE(interactable("Book_Mode"));
    EXPECT_EQ(world.prefs().get_int("FreeModePref"), 5);
    EXPECT_EQ(world.prefs().get_int("OrderModePref"), 5);
    EXPECT_EQ(text_of("Order_Mode_Text"), "5/5");
}

TEST_F(Menus, ComingBackFromTheBookLeavesNoBookHolder) {
    load(game::scene::Book_Selection);
    EXPECT_NE(any_named("Order_Book"), nullptr);
    hand().tap("Home_Btn");
    frames(2);
    EXPECT_EQ(world.scenes().active_name(), game::scene::Mode_Selection);
    EXPECT_EQ(any_named("Order_Book"), nullptr);
}

// --- the recipe book ---

TEST_F(Menus, PagesTurnByDraggingACornerAcrossOrTappingAnEdge) {
    load(game::scene::Book_Selection);
    EXPECT_EQ(book().spread(), 0);
    EXPECT_FALSE(shown("Page_Corner_Previous"));
    EXPECT_TRUE(shown("Recipe_Btn_1"));
    EXPECT_FALSE(shown("Recipe_Btn_3"));

    // A little lift of the corner falls back. The lifted leaf keeps the page's words, and its
    // back already shows the next page's.
    engine::Vec2 corner = hand().screen_point("Page_Corner_Next");
    hand().press_at(corner);
    hand().move_along(corner, {corner.x - 80, corner.y}, 6);
    EXPECT_TRUE(book().turning());
    EXPECT_EQ(text_of("Right_Leaf_Title"), text_of("Recipe_Title_2"));
    EXPECT_EQ(text_of("Left_Leaf_Title"), text_of("Recipe_Title_3"));
    hand().release();
    settle_book();
    EXPECT_EQ(book().spread(), 0);

    // Dragged well across, the page goes over.
    hand().press_at(corner);
    hand().move_along(corner, {corner.x - 500, corner.y}, 12);
    hand().release();
    settle_book();
    EXPECT_EQ(book().spread(), 1);
    EXPECT_TRUE(shown("Recipe_Btn_3"));
    EXPECT_FALSE(shown("Recipe_Btn_1"));

    // A tap on the outer edge turns a whole page; the last spread has no next page.
    hand().tap("Page_Edge_Next");
    settle_book();
    EXPECT_EQ(book().spread(), 2);
    EXPECT_FALSE(shown("Page_Corner_Next"));
    hand().tap("Page_Edge_Next");
    settle_book();
    EXPECT_EQ(book().spread(), 2);
    hand().tap("Page_Edge_Previous");
    settle_book();
    EXPECT_EQ(book().spread(), 1);
}

TEST_F(Menus, PageSixLeadsToTheDishSelectionAndPageSevenToTheGlazeRoad) {
    // Page six was bought before.
    world.prefs().set_int("Recipe_Lock_6", 1);
    load(game::scene::Book_Selection);
    hand().tap("Page_Edge_Next");
    settle_book();
    hand().tap("Page_Edge_Next");
    settle_book();
    hand().tap("Recipe_Btn_6");
    EXPECT_TRUE(traced(test_support::load_line(game::scene::Pasta_Selection)));
    EXPECT_EQ(GameManager::Instance().G_Book_Mode(), 1);
    EXPECT_EQ(game::Book_Selection_Scene::scene_value, 6);
    EXPECT_EQ(game::Book_Checking_Controller::_inst->_inst_order_select.order_Index, 5);

    load(game::scene::Book_Selection);
    trace.clear();
    // The book has six pages; a seventh recipe (a lock pop-up may prepare one) takes the other road.
    world.find_component<game::Book_Selection_Scene>()->Book_Element_Function(7);
    frame();
    EXPECT_TRUE(traced(test_support::load_line(game::scene::Glaze_Donut)));
    EXPECT_FALSE(traced(test_support::load_line(game::scene::Pasta_Selection)));
    EXPECT_EQ(game::Book_Checking_Controller::_inst->_inst_order_select.order_Index, 6);
}

// --- dish selection ---

TEST_F(Menus, TheDishSelectionShowsTheGridOfTheMode) {
    GameManager& gm = GameManager::Instance();
    struct Case {
        game::Mode mode;
        bool simple_grid;
    };
    for (Case c : {Case{game::Mode::Free, true}, Case{game::Mode::Order, false}, Case{game::Mode::Book, false}}) {
        gm.set_mode(c.mode);
        load(game::scene::Pasta_Selection);
        EXPECT_EQ(shown("Grid_Simple"), c.simple_grid);
        EXPECT_EQ(shown("Grid_Mode"), !c.simple_grid);
    }
}

TEST_F(Menus, TheChosenShapeGoesIntoTheBookRecord) {
    load(game::scene::Book_Selection);
    hand().tap("Recipe_Btn_1");
    frames(2);
    ASSERT_EQ(world.scenes().active_name(), game::scene::Pasta_Selection);
    // The kept holder's points bar and hint button come to their dish-selection size.
    advance(1.1);
    EXPECT_FLOAT_EQ(scale("Filling_Bar_Book").x, 0.5f);
    EXPECT_FLOAT_EQ(scale("hint_Btn").x, 0.8f);
    hand().tap("Mode_Shape_Btn_4");
    EXPECT_EQ(GameManager::Instance().G_Pasta_Shape, 4);
    EXPECT_EQ(game::Book_Checking_Controller::_inst->_inst_order_select._inst_order_making.Shape, "pasta_shape_4");
    EXPECT_TRUE(traced(test_support::load_line(game::scene::Pasta_Making_Ingrediants)));
}

// --- main menu ---

TEST_F(Menus, TheButtonsWaitForThePrivacyPolicyWhichKeepsTheBackKey) {
    load(game::scene::Main_Menu);
    EXPECT_TRUE(shown("Privacy_Panel"));
    EXPECT_FALSE(shown("All_Btn"));

    // The panel is a pop-up: the back key asks nothing over it.
    hand().back();
    EXPECT_FALSE(shown("Exit_Panel_Pop_Up"));
    EXPECT_FALSE(shown("All_Btn"));
    EXPECT_TRUE(shown("Privacy_Panel"));

    hand().tap("Accept_Btn");
    pass_gate();
    EXPECT_EQ(world.prefs().get_int("PrivacyPolicy"), 1);
    EXPECT_FALSE(shown("Privacy_Panel"));
    EXPECT_TRUE(shown("Play_Btn"));
    hand().back();
    hand().tap("Exit_Panel_No_Btn");
    EXPECT_TRUE(shown("Play_Btn"));
    EXPECT_EQ(services.quit_calls, 0);

    // Accepted once, the panel stays away on the next start.
    load(game::scene::Main_Menu);
    EXPECT_FALSE(shown("Privacy_Panel"));
    EXPECT_TRUE(shown("Play_Btn"));
}

TEST_F(Menus, TheSoundSwitchFollowsTheGlobalVolumeAcrossVisits) {
    world.prefs().set_int("PrivacyPolicy", 1);
    load(game::scene::Main_Menu);
    EXPECT_TRUE(shown("Sound_on"));
    hand().tap("Sound_on");
    EXPECT_EQ(world.volume(), 0);
    EXPECT_TRUE(shown("Sound_off"));
    EXPECT_FALSE(shown("Sound_on"));

    load(game::scene::Main_Menu);
    EXPECT_TRUE(shown("Sound_off"));
    hand().tap("Sound_off");
    EXPECT_EQ(world.volume(), 1);
    EXPECT_TRUE(shown("Sound_on"));
}

TEST_F(Menus, TheNoInternetPopupStopsTheGameUntilRetryFindsTheNetwork) {
    world.prefs().set_int("PrivacyPolicy", 1);
    // A configuration that asks for the check.
    services.remote_config().set_string("Internet", "true");
    load(game::scene::Main_Menu);
    services.reachable = false;
    advance(10.1);
    EXPECT_TRUE(shown("No_Internet_Pop_Up"));
    EXPECT_EQ(world.time_scale(), 0);
    EXPECT_EQ(world.volume(), 0);

    hand().tap("Retry_Btn");
    EXPECT_TRUE(shown("No_Internet_Pop_Up"));
    services.reachable = true;
    hand().tap("Retry_Btn");
    EXPECT_FALSE(shown("No_Internet_Pop_Up"));
    EXPECT_EQ(world.time_scale(), 1);
    EXPECT_EQ(world.volume(), 1);

    load(game::scene::Main_Menu);
    EXPECT_TRUE(shown("Sound_on"));
}

// Offline is normal: with the shipped settings the check stays off, the clock and the sound go
// on, and the child plays on from the main menu into the mode selection.
TEST_F(Menus, WithoutANetworkPlayGoesOnByDefault) {
    world.prefs().set_int("PrivacyPolicy", 1);
    services.reachable = false;
    load(game::scene::Main_Menu);
    double start = world.time();
    advance(25);
    EXPECT_FALSE(any_named("No_Internet_Pop_Up")->active_in_hierarchy());
    EXPECT_EQ(world.time_scale(), 1);
    EXPECT_EQ(world.volume(), 1);
    EXPECT_NEAR(world.time() - start, 25, 0.05);

    hand().tap("Play_Btn");
    hand().wait_for("Tap_To_Continue");
    hand().tap("Loading_Panel");
    hand().frames(2);
    EXPECT_EQ(world.scenes().active_name(), game::scene::Mode_Selection);
}

// A release points the menus' links at its pages through the settings file.
class MenuLinks : public Menus {
protected:
    void SetUp() override {
        std::ofstream(path_) << R"({"links": {"rates_us": "https://store.test/rate", "moreGames": "https://store.test/more",
                                   "privacypolicy": "https://store.test/privacy", "store_page": "https://store.test/page"}})";
        game::set_settings_path(path_);
    }
    void TearDown() override {
        game::set_settings_path(PK_SOURCE_DIR "/assets/settings.json");
        std::filesystem::remove(path_);
    }
    std::string path_ = testing::TempDir() + "menu_links_" + std::to_string(::getpid()) + ".json";
};

TEST_F(MenuLinks, TheMenuLinksOpenTheirSettingsAddresses) {
    world.prefs().set_int("PrivacyPolicy", 1);
    load(game::scene::Main_Menu);
    hand().tap("Rate_Us_Btn");
    pass_gate();
    hand().tap("Menu_Btn");
    hand().tap("More_Btn");
    pass_gate();
    hand().tap("Privacy_Btn");
    pass_gate();
    hand().tap("Menu_Btn");
    EXPECT_FALSE(shown("Other_Btn"));
    load(game::scene::Mode_Selection);
    hand().tap("Rate_Us_Btn");
    pass_gate();
    EXPECT_EQ(services.opened_urls, (std::vector<std::string>{"https://store.test/rate", "https://store.test/more",
                                                              "https://store.test/privacy", "https://store.test/page"}));
}

// The shipped settings name no outside address: a button that would lead nowhere is not there
// (the stars, more games, the policy and the menu that folds them out), and the rating prompt
// does not come however often the game starts.
TEST_F(Menus, AButtonWhoseLinkIsNotSetIsNotThere) {
    world.prefs().set_int("PrivacyPolicy", 1);
    for (int start = 1; start <= 3; ++start) {
        game::PopupHandler_WJ::counted_this_run = false;
        load(game::scene::Main_Menu);
        EXPECT_FALSE(shown("Rate_Us_PopUp")) << "start " << start;
    }
    EXPECT_EQ(world.prefs().get_int("ratePopupCount", 1), 1);
    for (const char* name : {"Rate_Us_Btn", "Menu_Btn", "More_Btn", "Privacy_Btn"}) EXPECT_FALSE(any_named(name)) << name;
    EXPECT_TRUE(shown("Play_Btn"));
    load(game::scene::Mode_Selection);
    EXPECT_FALSE(any_named("Rate_Us_Btn"));
    EXPECT_TRUE(services.opened_urls.empty());
}

TEST_F(Menus, TheIdleAnimationPlaysOncePerVisit) {
    world.prefs().set_int("PrivacyPolicy", 1);
    load(game::scene::Main_Menu);
    EXPECT_FALSE(shown("Plate_Anim"));
    advance(2.6);
    EXPECT_TRUE(shown("Plate_Anim"));
    EXPECT_TRUE(shown("Pasta_Shape"));
    EXPECT_NEAR(any_named("Tittle")->transform().local_position().y, -0.31408f, 1e-4);
    advance(1.6);
    EXPECT_NEAR(any_named("Salt_Main")->transform().local_position().x, -1.65f, 1e-4);
    EXPECT_TRUE(any_named("Salt_Anim")->component<engine::Animator>()->enabled());
    EXPECT_FALSE(any_named("Spoon_Anim_Item")->component<engine::Animator>()->enabled());
    advance(3.2);
    EXPECT_NEAR(any_named("Spoon_Main_Item")->transform().local_position().y, 0.82f, 1e-4);
    EXPECT_TRUE(any_named("Spoon_Anim_Item")->component<engine::Animator>()->enabled());
    EXPECT_TRUE(shown("Pasta_Shape_Anim"));
}

TEST_F(Menus, ThePlayButtonsLoadingScreenLeadsToTheModeSelection) {
    world.prefs().set_int("PrivacyPolicy", 1);
    load(game::scene::Main_Menu);
    hand().tap("Play_Btn");
    EXPECT_TRUE(shown("Loading_Panel"));
    hand().wait_for("Tap_To_Continue");
    EXPECT_EQ(text_of("Loading_Percent"), "100%");
    hand().tap("Loading_Panel");
    frames(2);
    EXPECT_EQ(world.scenes().active_name(), game::scene::Mode_Selection);
}

// --- splash ---

TEST_F(Menus, TheSplashLogoBuildsItselfStepByStep) {
    load(game::scene::Splash);
    // Without its loader the splash stays, so the whole logo can be watched.
    world.destroy(world.find("Loading_Scene"));
    frame();
    auto near = [](Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 1e-3 && std::abs(a.y - b.y) < 1e-3; };

    advance(2.05);
    EXPECT_TRUE(near(position("Pink-Arrow"), {-1.55f, 0.01f, 0}));
    EXPECT_TRUE(near(position("Blue-Arrow"), {1.549f, -0.016f, 0}));
    EXPECT_TRUE(any_named("Pink-Angular-Line")->component<engine::SpriteRenderer>()->enabled());
    advance(0.8);
    EXPECT_TRUE(near(position("Pink-Angular-Line"), {-1.2f, 0, 0}));
    EXPECT_TRUE(near(position("Blue-Angular-Line"), {1.2f, 0, 0}));
    // The bars stretch to 1.5 over a second...
    advance(1.0);
    EXPECT_GT(scale("Pink-Straight-Line").y, 1.3f);
    EXPECT_FALSE(any_named("FacialParent")->active_self());
    // ...and as they spring back, the face drops in.
    advance(0.3);
    EXPECT_LT(scale("Pink-Straight-Line").y, 1.5f);
    EXPECT_TRUE(any_named("FacialParent")->active_self());
    advance(1.2);
    EXPECT_TRUE(near(position("FacialParent"), {0, -1, 0}));
    EXPECT_FLOAT_EQ(scale("Pink-Straight-Line").y, 1);
    advance(1.2);
    EXPECT_FLOAT_EQ(scale("Vuzi").y, 1);
    EXPECT_FLOAT_EQ(scale("vexor").y, 1);
    // The name breathes and the eyes bob for as long as the splash lasts.
    float eye_low = 10, eye_high = -10, name_small = 10;
    for (int i = 0; i < 70; ++i) {
        frame();
        eye_low = std::min(eye_low, position("Open-Eye").y);
        eye_high = std::max(eye_high, position("Open-Eye").y);
        name_small = std::min(name_small, scale("NameParent").x);
    }
    EXPECT_NEAR(eye_high - eye_low, 0.2f, 0.02f);
    EXPECT_NEAR(name_small, 0.9f, 0.02f);
    EXPECT_TRUE(log.empty()) << log.front();
}

// The menu opens long before the logo is done, so the part a child does see must be lively and
// whole: both arrows on screen and hopping from the start, the bars at full height.
TEST_F(Menus, TheSplashsThreeSecondsShowTheArrowsHoppingOnScreen) {
    load(game::scene::Splash);
    constexpr float kViewHalfWidth = 6.4f;
    float pink_first = position("Pink-Arrow").x, pink_furthest = pink_first;
    while (world.time() < 2.9) {
        for (const char* arrow : {"Pink-Arrow", "Blue-Arrow"}) {
            float half = any_named(arrow)->transform().lossy_scale().x * 0.8f;
            EXPECT_LE(std::abs(position(arrow).x) + half, kViewHalfWidth) << arrow << " at " << world.time();
        }
        for (const char* bar : {"Pink-Straight-Line", "Blue-Straight-Line"}) EXPECT_GE(scale(bar).y, 1) << bar;
        if (world.time() < 0.8) pink_furthest = std::max(pink_furthest, position("Pink-Arrow").x);
        frame();
    }
    EXPECT_GT(pink_furthest - pink_first, 0.2f);
}

TEST_F(Menus, TheSplashOpensTheMainMenuAfterThreeSeconds) {
    load(game::scene::Splash);
    EXPECT_TRUE(services.screen_kept_on());
    advance(2.9);
    EXPECT_EQ(world.scenes().active_name(), game::scene::Splash);
    advance(0.2);
    EXPECT_EQ(world.scenes().active_name(), game::scene::Main_Menu);
}

}  // namespace

namespace {

// The back key of every scene below the main menu: it asks, and Yes goes one level up (a
// kitchen to the mode selection); on the splash it leaves the game at once.
struct WayOut {
    std::string_view scene;
    // Empty: the game quits.
    std::string_view leaves_to;
    bool asks;
};

class WayHome : public Menus {
protected:
    void press_back() {
        world.input().back_down();
        frame();
        world.input().back_up();
        frame();
    }
};

}  // namespace

TEST_F(WayHome, TheBackKeyAsksThenGoesOneLevelUp) {
    const WayOut cases[] = {
        {game::scene::Mode_Selection, game::scene::Main_Menu, true},
        {game::scene::Book_Selection, game::scene::Mode_Selection, true},
        {game::scene::Pasta_Selection, game::scene::Mode_Selection, true},
        {game::scene::Pasta_Dough_Rolling, game::scene::Mode_Selection, true},
        // Last: the hand stops once the game quits.
        {game::scene::Splash, {}, false},
    };
    for (const WayOut& c : cases) {
        SCOPED_TRACE(std::string(c.scene));
        load(c.scene);
        trace.clear();
        press_back();
        if (!c.asks) {
            EXPECT_EQ(services.quit_calls, 1);
            continue;
        }
        ASSERT_TRUE(shown("Leave_Dialog"));
        // The back key again, or the pot, stays.
        press_back();
        EXPECT_FALSE(shown("Leave_Dialog"));
        press_back();
        hand().tap("Leave_No_Btn");
        EXPECT_FALSE(shown("Leave_Dialog"));
        EXPECT_EQ(world.scenes().active_name(), c.scene);

        press_back();
        hand().tap("Leave_Yes_Btn");
        frame();
        EXPECT_EQ(world.scenes().active_name(), c.leaves_to);
        EXPECT_EQ(services.quit_calls, 0);
    }
}

// The main menu keeps its own question, whose door quits the game; its words promise nothing.
TEST_F(WayHome, TheMainMenuAsksBeforeQuitting) {
    world.prefs().set_int("PrivacyPolicy", 1);
    load(game::scene::Main_Menu);
    EXPECT_EQ(any_named("Leave_Dialog"), nullptr);
    press_back();
    ASSERT_TRUE(shown("Exit_Panel_Pop_Up"));
    EXPECT_EQ(any_named("Exit_Panel_Yes_Btn")->component<engine::Image>()->sprite, "btn_leave_door");
    any_named("Exit_Panel_Yes_Btn")->component<engine::Button>()->click();
    EXPECT_EQ(services.quit_calls, 1);
}

// A kitchen's home button opens the same dialog; any scene with a canvas can have it.
TEST_F(WayHome, AKitchensHomeButtonAsksThenGoesToTheModeSelection) {
    world.scenes().add("Kitchen_Fixture", [](engine::World& w) {
        game::scenes::common::camera(w);
        game::add_way_home(w, game::scenes::common::canvas(w));
    });
    load("Kitchen_Fixture");
    hand().tap("Home_Btn");
    ASSERT_TRUE(shown("Leave_Dialog"));
    EXPECT_EQ(find("Leave_Question")->component<engine::Text>()->text, "Leave the kitchen?");
    EXPECT_EQ(find("Leave_Yes_Btn")->component<engine::Image>()->sprite, "btn_home");
    hand().tap("Leave_Yes_Btn");
    frame();
    EXPECT_EQ(world.scenes().active_name(), game::scene::Mode_Selection);
}

// The tap that continues a loading screen ends there: the scene it opens answers only to a
// press that begins in it, however quickly the child's finger bounces back onto the glass.
TEST_F(Menus, ATapThatContinuesALoadingScreenPressesNothingInTheNextScene) {
    world.prefs().set_int("PrivacyPolicy", 1);
    load(game::scene::Main_Menu);
    hand().tap("Play_Btn");
    hand().wait_for("Tap_To_Continue");
    // The order tile of the mode selection lies right under "Tap to continue!".
    engine::Vec2 at = hand().screen_point("Tap_Word");
    hand().press_at(at);
    hand().release();
    hand().tap_at(at);
    hand().frames(30);
    EXPECT_EQ(world.scenes().active_name(), game::scene::Mode_Selection);
    EXPECT_EQ(game::GameManager::Instance().G_Order_Mode(), 0);
    EXPECT_FALSE(traced(test_support::load_line(game::scene::Order_Generate)));
}

// The words "Privacy policy" belong to the link as much as its shield does.
TEST_F(MenuLinks, TappingThePrivacyPolicyWordsOpensThePolicy) {
    load(game::scene::Main_Menu);
    hand().tap("Privacy_Policy_Label");
    pass_gate();
    ASSERT_EQ(services.opened_urls.size(), 1u);
    EXPECT_EQ(services.opened_urls[0], "https://store.test/privacy");
    hand().tap("Privacy_Policy_Icon");
    pass_gate();
    EXPECT_EQ(services.opened_urls.size(), 2u);
}
