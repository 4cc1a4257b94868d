// Scene changes: the catalogue, the buttons that load scenes, the two loading screens, the
// kept objects and the menus' clean-up, and the exit pop-up of the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "game/core/dont_destroy_object.h"
#include "game/core/exit_panel.h"
#include "game/core/hidden_button_access.h"
#include "game/core/home_btn.h"
#include "game/core/load_scene.h"
#include "game/core/load_scene_coin.h"
#include "game/core/loading_handeler_wj.h"
#include "game/core/loading_scene_script.h"
#include "game/core/menu_cleanup.h"
#include "game/core/next_btn_mini_game.h"
#include "game/core/next_btn_pasta.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_names.h"
#include "game/game.h"

using namespace core_test;
using engine::GameObject;
using engine::Ref;

namespace {

// Records what a scene change asked of the ad layer, in order with the loads.
class Navigation : public CoreTest {
protected:
    // The ad hooks are replaced by functions that write to the same trace as the scene loads, so
    // one list shows which came first. They capture this and read banners when called, so a test
    // can change the flag after construction.
    Navigation() {
        game::ad_calls().show_interstitial = [this](game::Adspref placement) {
            trace.push_back("interstitial " + std::to_string(static_cast<int>(placement)));
        };
        game::ad_calls().show_banner = [this] { trace.push_back("show banner"); };
        game::ad_calls().hide_banner = [this] { trace.push_back("hide banner"); };
        game::ad_calls().banners_enabled = [this] { return banners; };
    }
    bool banners = true;
};

// The number is taken from the enum, so the expected line stays right if the enum's values are
// reordered.
const std::string kGameEnd = "interstitial " + std::to_string(static_cast<int>(game::Adspref::GameEnd));

}  // namespace

TEST_F(Navigation, TheCatalogueStartsAtTheSplashThenTheMainMenuAndHoldsEveryLoadedName) {
    game::register_scenes(world);
    engine::Scenes& scenes = world.scenes();
    // These two positions matter beyond start-up, because a button that loads by position 1 relies
    // on finding the main menu there.
    EXPECT_EQ(scenes.name_at(0), game::scene::Splash);
    EXPECT_EQ(scenes.name_at(1), game::scene::Main_Menu);
    for (std::string_view name :
         {game::scene::Mode_Selection, game::scene::Order_Generate, game::scene::Book_Selection,
          game::scene::Pasta_Selection, game::scene::Glaze_Donut, game::scene::Mini_Game_Place_Items,
          game::scene::Pasta_Making_Ingrediants, game::scene::Pasta_Dough_Rolling, game::scene::Pasta_Dough_Shape123,
          game::scene::Pasta_Dough_Shape45, game::scene::Pasta_Making_Shape6, game::scene::Decoration,
          game::scene::SplashScene, game::scene::SelectionScene})
        EXPECT_GE(scenes.index_of(name), 2) << name;
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(Navigation, ButtonsLoadTheirScenesWithTheirInterstitialChances) {
    // Empty stand-ins under the game's names; the main menu sits at build position 1.
    for (std::string_view name :
         {game::scene::Splash, game::scene::Main_Menu, game::scene::Mode_Selection, game::scene::Pasta_Making_Shape6,
          game::scene::Pasta_Making_Ingrediants, game::scene::SplashScene})
        add_scene(name, [](engine::World&) {});
    Ref<GameObject> buttons = world.create("Buttons");
    auto home = buttons->add_component<game::Home_Btn>();
    auto next = buttons->add_component<game::Next_Btn_Pasta>();
    next->Scene_Name = game::scene::Pasta_Making_Shape6;
    auto mini = buttons->add_component<game::Next_Btn_Mini_Game>();
    mini->Scene_Name = game::scene::Pasta_Making_Ingrediants;
    auto coin = buttons->add_component<game::LoadSceneCoin>();
    coin->SceneName = game::scene::SplashScene;
    buttons->add_component<game::LoadScene>();
    // Each row replaces the scene. Without this the first load would destroy the buttons, and the
    // next row would send its message through a dead handle.
    world.keep_across_loads(*buttons);

    struct Case {
        const char* operation;
        std::vector<std::string> asked;
        std::string_view lands_in;
    };
    const Case cases[] = {
        {"Home_Btn_Selection", {test_support::load_line(game::scene::Mode_Selection)}, game::scene::Mode_Selection},
        {"Home_Btn_Main", {kGameEnd, test_support::load_line(game::scene::Main_Menu)}, game::scene::Main_Menu},
        {"Next_Btn_Simple",
         {test_support::load_line(game::scene::Pasta_Making_Shape6), kGameEnd},
         game::scene::Pasta_Making_Shape6},
        {"Next_Mini_game",
         {test_support::load_line(game::scene::Pasta_Making_Ingrediants)},
         game::scene::Pasta_Making_Ingrediants},
        {"LoadNextScene", {test_support::load_line(game::scene::SplashScene)}, game::scene::SplashScene},
        {"LoadMomDress", {test_support::load_line(game::scene::SplashScene)}, game::scene::SplashScene},
        // Build position 1 is the main menu.
        {"LoadMe", {test_support::load_line(game::scene::Main_Menu)}, game::scene::Main_Menu},
    };
    // The whole trace is compared, so an extra interstitial fails a row just as a missing one
    // does. Order counts too: Home_Btn_Main asks for the ad before the load, Next_Btn_Simple after
    // it.
    for (const Case& c : cases) {
        trace.clear();
        ASSERT_TRUE(buttons->send_message(c.operation)) << c.operation;
        EXPECT_EQ(trace, c.asked) << c.operation;
        // A load is only requested by the button and takes effect in the next frame. Comparing the
        // trace before that frame keeps the line for the scene's arrival out of it.
        frame();
        EXPECT_EQ(world.scenes().active_name(), c.lands_in) << c.operation;
    }

    // A scene name that is not in the build leaves the child where it is.
    load(game::scene::Mode_Selection);
    next->Scene_Name = "5_Boiling_Nowhere";
    next->Next_Btn_Simple();
    frame();
    EXPECT_EQ(world.scenes().active_name(), game::scene::Mode_Selection);
    EXPECT_TRUE(traced("error: no scene named 5_Boiling_Nowhere"));
}

TEST_F(Navigation, NextForAdsShowsItsPanelInsteadOfLoading) {
    Ref<GameObject> panel = world.create("Loading_Panel");
    panel->set_active(false);
    auto next = world.create("Next_Btn")->add_component<game::Next_Btn_Pasta>();
    next->Panel = panel;
    next->Next_Btn_For_Ads();
    EXPECT_TRUE(panel->active_self());
    // No pending load means that none was even requested, which the active scene's name alone
    // would not show before the next frame.
    EXPECT_FALSE(world.scenes().pending());
}

TEST_F(Navigation, TheSplashLoaderFillsInTenStepsKeepsTheScreenOnAndOpensTheMenuAfter3s) {
    Ref<engine::Image> bar;
    // The scene is built inside load, so the bar is captured by reference to bring its handle out
    // to the test.
    add_scene(game::scene::Splash, [&bar](engine::World& w) {
        bar = w.create("Fill_Bar")->add_component<engine::Image>();
        w.create("Loader")->add_component<game::Loading_scene_script>()->filbar = bar;
    });
    add_scene(game::scene::Main_Menu, [](engine::World&) {});
    load(game::scene::Splash);
    frame();
    EXPECT_TRUE(services.screen_kept_on());
    EXPECT_NEAR(bar->fill_amount, 0.1f, 1e-5);

    std::vector<float> steps{bar->fill_amount};
    // A value is recorded only when it differs from the last one, so the list counts steps and not
    // frames: 0.1 at the first frame, then nine more up to 1. The loop stops just short of 3 s,
    // and the 0.1 s that follows crosses it.
    while (world.time() < 2.95) {
        frame();
        if (bar->fill_amount != steps.back()) steps.push_back(bar->fill_amount);
    }
    EXPECT_FALSE(traced(test_support::load_line(game::scene::Main_Menu))) << "the menu came before 3 s";
    EXPECT_EQ(steps.size(), 10u);
    EXPECT_FLOAT_EQ(steps.back(), 1.0f);

    advance(0.1);
    EXPECT_TRUE(traced(test_support::load_line(game::scene::Main_Menu)));
    EXPECT_EQ(world.scenes().active_name(), game::scene::Main_Menu);
}

namespace {

// A menu with a loading screen to "Target": the bar, its text, the loading and the
// tap-to-continue objects, the screen's own button, and the kept achievements button.
class LoadingScreen : public Navigation {
protected:
    LoadingScreen() {
        add_scene("Menu", [this](engine::World& w) {
            Ref<GameObject> screen = w.create("Loading_Screen");
            // The screen is switched off before its components are added, so nothing starts while
            // the scene is built. Tests can then change the handler's fields first and start it by
            // activating the object.
            screen->set_active(false);
            screen->add_component<engine::Image>();
            button = screen->add_component<engine::Button>();
            handler = screen->add_component<game::LoadingHandeler_WJ>();
            handler->sceneUnloking = game::SceneUnlocking::FromSceneString;
            handler->sceneName = "Target";
            handler->slider = w.create("Bar", screen)->add_component<engine::Image>();
            handler->sliderText = w.create("Percent", screen)->add_component<engine::Text>();
            handler->loadingGameObject = w.create("Loading", screen);
            handler->TapToContinueGameObject = w.create("Tap_To_Continue", screen);
            handler->TapToContinueGameObject->set_active(false);
            button->add_listener([this] { handler->LoadNextScene(); });
            Ref<GameObject> achievements = w.create("Achievements Button");
            achievements->transform().set_local_scale({0.85f, 0.85f, 0});
        });
        add_scene("Target", [](engine::World& w) { w.create("Target_Marker"); });
        // The menu has to be loaded here because building it is what fills handler and button.
        load("Menu");
    }
    // Shows the screen and runs until "tap to continue" is up; returns the real time it showed.
    double show_until_tap_to_continue() {
        // The checks in the loop do not stop it, so the break after 30 s is what ends a run whose
        // screen never finishes. The result is a point on the real clock and not a duration, so
        // callers add their waiting time to it.
        handler->game_object().set_active(true);
        while (!handler->TapToContinueGameObject->active_self()) {
            EXPECT_FALSE(button->interactable) << "the button woke before the bar was full";
            EXPECT_LT(world.real_time(), 30);
            if (world.real_time() > 30) break;
            frame();
        }
        return world.real_time();
    }

    Ref<game::LoadingHandeler_WJ> handler;
    Ref<engine::Button> button;
};

}  // namespace

TEST_F(LoadingScreen, FillsTheBarHidesTheAchievementsButtonAndWaitsForTheTap) {
    // The four checks below run without a frame in between, so hiding the banner, shrinking the
    // achievements button, starting the load and locking the button all belong to the activation
    // itself.
    handler->game_object().set_active(true);
    EXPECT_EQ(world.find("Achievements Button")->transform().local_scale(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(traced("hide banner"));
    EXPECT_TRUE(traced("load Target"));
    EXPECT_FALSE(button->interactable);

    float last = 0;
    // A negative value means the bar is not full yet, so only the first full frame is recorded and
    // the 3 s wait is measured from there.
    double full_at = -1;
    while (world.real_time() < 20 && !handler->TapToContinueGameObject->active_self()) {
        frame();
        float fill = handler->slider->fill_amount;
        ASSERT_GE(fill, last);
        ASSERT_LE(fill - last, 0.01f + 1e-6f) << "a step adds at most a hundredth";
        if (fill >= 1 && full_at < 0) full_at = world.real_time();
        last = fill;
    }
    EXPECT_EQ(handler->sliderText->text, "100%");
    // A hundred steps of at least 0.022 s each take no less than 2.2 s.
    EXPECT_GE(full_at, 100 * 0.022);
    EXPECT_NEAR(world.real_time() - full_at, 3, 0.1) << "tap to continue comes 3 s after the bar is full";
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(handler->loadingGameObject->active_self());
    // The load was requested at activation, but the menu is still active: the screen holds the
    // switch back until the player or the timer continues.
    EXPECT_EQ(world.scenes().active_name(), "Menu");
}

TEST_F(LoadingScreen, ATapContinuesAtOnce) {
    show_until_tap_to_continue();
    // Four seconds is well inside the 10 s after which the screen continues by itself, so the
    // change that follows comes from the click.
    advance(4);
    EXPECT_EQ(world.scenes().active_name(), "Menu");
    trace.clear();
    button->click();
    frame();
    EXPECT_EQ(world.scenes().active_name(), "Target");
    // The banner has to be asked for before the new scene arrives, and the trace keeps that order.
    EXPECT_EQ(trace, (std::vector<std::string>{"show banner", "scene Target"}));
}

TEST_F(LoadingScreen, WithoutATapItContinues10sAfterTapToContinueShowsEvenWithTheClockStopped) {
    // The no-internet pop-up may have stopped the game clock: the screen counts real time.
    world.set_time_scale(0);
    double shown = show_until_tap_to_continue();
    while (world.real_time() < shown + 9.95) frame();
    // The switch is bracketed between 9.95 s and about 10.05 s after the tap prompt. With a time
    // scale of 0 the game clock stands still, so a timer based on it would never get there.
    EXPECT_EQ(world.scenes().active_name(), "Menu");
    advance(0.1);
    EXPECT_EQ(world.scenes().active_name(), "Target");
}

TEST_F(LoadingScreen, BannersStayHiddenWhenTheAdSettingsSayNo) {
    banners = false;
    show_until_tap_to_continue();
    trace.clear();
    handler->CallToNextScene();
    frame();
    // The only line expected is the scene change, so the banner hook must not be called at all.
    EXPECT_EQ(trace, std::vector<std::string>{"scene Target"});
}

TEST_F(LoadingScreen, ACrossPromotionPanelLoadsNothing) {
    handler->IsForCrossPromotion = true;
    // The 0.4 is a marker: a screen that reset or advanced its bar would change it.
    handler->slider->fill_amount = 0.4f;
    trace.clear();
    handler->game_object().set_active(true);
    // At its fastest a normal screen loads after 2.2 + 3 + 10 = 15.2 s, so 20 s leaves room for a
    // load that must not come. The only trace line is the banner being hidden.
    advance(20);
    EXPECT_EQ(trace, std::vector<std::string>{"hide banner"});
    EXPECT_FLOAT_EQ(handler->slider->fill_amount, 0.4f);
    EXPECT_TRUE(button->interactable);

    // Its continue brings the banner it hid back and still loads nothing.
    trace.clear();
    button->click();
    frame();
    EXPECT_EQ(trace, std::vector<std::string>{"show banner"});
    EXPECT_EQ(world.scenes().active_name(), "Menu");
}

TEST_F(LoadingScreen, ATargetMissingFromTheBuildClosesTheScreenAndTheSceneStays) {
    handler->sceneName = "Nowhere";
    handler->game_object().set_active(true);
    advance(20);
    EXPECT_TRUE(traced("error: no scene named Nowhere"));
    // With no load to wait for, the bar could never finish and the player would be stuck behind
    // the screen, so it switches itself off.
    EXPECT_FALSE(handler->game_object().active_self());
    EXPECT_EQ(world.scenes().active_name(), "Menu");
}

TEST_F(LoadingScreen, ALoadThatAnotherScreenTookOverClosesTheScreenToo) {
    handler->game_object().set_active(true);
    advance(0.5);
    // The second request names the same target, so the scene's name alone could not tell the
    // screen that its own load has been replaced.
    auto other = world.scenes().load_async("Target");
    advance(0.1);
    EXPECT_FALSE(handler->game_object().active_self()) << "the bar would never fill";
    EXPECT_EQ(world.scenes().active_name(), "Menu");
}

TEST_F(LoadingScreen, LoadsByBuildPositionByDefault) {
    handler->sceneUnloking = game::SceneUnlocking::FromSceneIndex;
    // Menu is registered first and takes position 0, which puts Target at 1. The fixture chose
    // loading by name, so the mode is changed before the screen is shown.
    handler->sceneIndex = 1;
    show_until_tap_to_continue();
    handler->LoadNextScene();
    frame();
    EXPECT_EQ(world.scenes().active_name(), "Target");
}

namespace {

// A holder that lives across scenes under its name, as the order and book records do.
void add_kept(engine::World& w, const char* name) { w.create(name)->add_component<game::Dont_Destroy_Object>(); }

// The two clean-ups run from start, as scripts placed in the menus. The tests therefore run a
// frame after loading a menu before they count what is left.
struct Main_Menu_Start : engine::Component {
    void start() override { game::Destroy_Kept_Objects_Main_Menu(); }
};
struct Mode_Selection_Start : engine::Component {
    void start() override { game::Destroy_Kept_Objects_Mode_Selection(); }
};

class KeptObjects : public CoreTest {
protected:
    // The kept objects are split over two scenes so that a test can bring the records, the dish or
    // both. Kitchen keeps nothing, and its Pot shows that ordinary objects do go with their scene.
    KeptObjects() {
        add_scene("Order", [](engine::World& w) {
            for (const char* n : {"Donut_Controller", "Order_Book", "5_Glaze_Donut", "7_Donut_Making"}) add_kept(w, n);
        });
        add_scene("Topping", [](engine::World& w) {
            for (const char* n : {"Topping_Pasta_All_Items", "Decoration_item"}) add_kept(w, n);
        });
        add_scene("Kitchen", [](engine::World& w) { w.create("Pot"); });
        add_scene("Main", [](engine::World& w) { w.create("Main")->add_component<Main_Menu_Start>(); });
        add_scene("Modes", [](engine::World& w) { w.create("Modes")->add_component<Mode_Selection_Start>(); });
    }
};

}  // namespace

TEST_F(KeptObjects, ReturningToTheMainMenuRemovesTheKeptOrderAndBookHolders) {
    load("Order");
    load("Kitchen");
    load("Topping");
    for (const char* n :
         {"Donut_Controller", "Order_Book", "5_Glaze_Donut", "7_Donut_Making", "Topping_Pasta_All_Items"})
        EXPECT_EQ(count_named(n), 1) << n << " was not kept";
    EXPECT_EQ(count_named("Pot"), 0);

    load("Main");
    frame();
    for (const char* n : {"Donut_Controller", "Order_Book", "5_Glaze_Donut", "7_Donut_Making"})
        EXPECT_EQ(count_named(n), 0) << n << " survived the main menu";
    // The plated dish is the mode selection's to clear.
    EXPECT_EQ(count_named("Topping_Pasta_All_Items"), 1);
    EXPECT_EQ(count_named("Decoration_item"), 1);

    // A second order starts from a fresh holder.
    load("Order");
    // A kept object is not merged with an older one of the same name, so a holder that had
    // survived the main menu would make this count 2.
    EXPECT_EQ(count_named("Donut_Controller"), 1);
}

TEST_F(KeptObjects, TheModeSelectionRemovesTheDishItsDecorationAndTheRecords) {
    load("Order");
    load("Topping");
    load("Modes");
    frame();
    for (const char* n : {"Topping_Pasta_All_Items", "Decoration_item", "Donut_Controller", "Order_Book"})
        EXPECT_EQ(count_named(n), 0) << n << " survived the mode selection";
    // The two menus clear different sets: 5_Glaze_Donut goes at the main menu but survives the
    // mode selection.
    EXPECT_EQ(count_named("5_Glaze_Donut"), 1);
}

TEST_F(KeptObjects, TheDecorationIsOnlyLookedForAlongsideTheDish) {
    add_scene("Decoration_Only", [](engine::World& w) { add_kept(w, "Decoration_item"); });
    load("Decoration_Only");
    load("Modes");
    frame();
    // The same menu removes this object when Topping_Pasta_All_Items is there too. Without the
    // dish the search stops early and the decoration stays.
    EXPECT_EQ(count_named("Decoration_item"), 1);
}

TEST_F(KeptObjects, EveryDontDestroyCopyIsKept) {
    add_scene("Bag", [](engine::World& w) { add_kept(w, "Bag"); });
    load("Bag");
    load("Kitchen");
    load("Bag");
    // Loading the scene twice leaves two copies, because Dont_Destroy_Object does not look for an
    // earlier one. This is why the menus have to clear the holders by name.
    EXPECT_EQ(count_named("Bag"), 2);
}

namespace {

// The achievements button holder as a menu brings it: the holder "Achi_Btn_dont_destroy" with
// its button "Achievements Button".
void add_achievements_holder(engine::World& w, const char* button_name = "Achievements Button") {
    Ref<GameObject> holder = w.create("Achi_Btn_dont_destroy");
    Ref<GameObject> button = w.create(button_name, holder);
    // The button is a child of the holder, so destroying a surplus holder removes its button as
    // well.
    holder->add_component<game::Hidden_Button_Access>()->Achevement_Btn_Inst = button;
}

}  // namespace

TEST_F(KeptObjects, ASecondAchievementsHolderDestroysItselfAndTheFirstStays) {
    add_scene("Menu", [](engine::World& w) { add_achievements_holder(w); });
    // The second holder's button has another name, so the counts show which of the two pairs
    // survived.
    add_scene("Menu_Again", [](engine::World& w) { add_achievements_holder(w, "Second Button"); });
    load("Menu");
    frame();
    Ref<game::Hidden_Button_Access> first = game::Hidden_Button_Access::_inst;
    ASSERT_TRUE(first);

    load("Kitchen");
    load("Menu_Again");
    frame();
    frame();
    EXPECT_EQ(game::Hidden_Button_Access::_inst, first);
    EXPECT_EQ(count_named("Achi_Btn_dont_destroy"), 1);
    EXPECT_EQ(count_named("Second Button"), 0);
    EXPECT_EQ(count_named("Achievements Button"), 1);
}

TEST_F(KeptObjects, MenusBringTheAchievementsButtonBackAndLoadingScreensShrinkIt) {
    add_scene("Menu", [](engine::World& w) { add_achievements_holder(w); });
    load("Menu");
    frame();
    Ref<GameObject> button = game::Hidden_Button_Access::_inst->Achevement_Btn_Inst;
    button->set_active(false);

    // Showing the button takes two steps: it is switched on again and its scale is set to 0.85,
    // since a loading screen hides it by scale alone.
    game::Show_Achievements_Button();
    EXPECT_TRUE(button->active_self());
    EXPECT_EQ(button->transform().local_scale(), (engine::Vec3{0.85f, 0.85f, 0}));
    game::Hide_Achievements_Button();
    EXPECT_EQ(button->transform().local_scale(), (engine::Vec3{0, 0, 0}));

    // Without its holder the button is not brought back, and nothing fails.
    load("Kitchen");
    // Only the holder is destroyed, so _inst now refers to a dead object. Both calls have to check
    // for that before using it, or the engine would log a fault.
    world.destroy(game::Hidden_Button_Access::_inst->game_object());
    frame();
    log.clear();
    game::Show_Achievements_Button();
    game::Hide_Achievements_Button();
    EXPECT_TRUE(log.empty());
}

namespace {

class ExitPanel : public CoreTest {
protected:
    ExitPanel() {
        Ref<GameObject> root = world.create("Menu");
        panel = root->add_component<game::Exit_Panel>();
        panel->Exit_Panel_Pop_Up = world.create("Exit_Pop_Up", root);
        panel->Exit_Panel_Pop_Up->set_active(false);
        panel->All_Btn = world.create("All_Btn", root);
        panel->All_Panel = world.create("All_Panel", root);
        panel->Other_Panel = world.create("Rate_Us_Panel", root);
        // The frame lets the panel start with its handles in place before a test presses a key.
        frame();
    }
    // Press and release fall in separate frames because the panel answers to the release.
    void press_back() {
        world.input().back_down();
        frame();
        world.input().back_up();
        frame();
    }
    Ref<game::Exit_Panel> panel;
};

}  // namespace

TEST_F(ExitPanel, BackThenNoBeforeThePrivacyPolicyKeepsTheMenuHidden) {
    world.input().back_down();
    frame();
    EXPECT_FALSE(panel->Exit_Panel_Pop_Up->active_self()) << "the pop-up comes when the key is let go";
    world.input().back_up();
    frame();
    EXPECT_TRUE(panel->Exit_Panel_Pop_Up->active_self());
    for (auto* o : {&panel->All_Btn, &panel->All_Panel, &panel->Other_Panel}) EXPECT_FALSE((*o)->active_self());

    // The saved PrivacyPolicy flag is not set in this test, so No closes the pop-up and leaves the
    // menu's buttons and panel hidden.
    panel->Exit_Panel_No_Btn();
    EXPECT_FALSE(panel->Exit_Panel_Pop_Up->active_self());
    EXPECT_FALSE(panel->All_Btn->active_self());
    EXPECT_FALSE(panel->All_Panel->active_self());
    EXPECT_EQ(services.quit_calls, 0);
}

TEST_F(ExitPanel, NoAfterThePrivacyPolicyBringsTheMenuBackAndYesQuits) {
    world.prefs().set_int(game::pref::PrivacyPolicy, 1);
    press_back();
    panel->Exit_Panel_No_Btn();
    EXPECT_TRUE(panel->All_Btn->active_self());
    EXPECT_TRUE(panel->All_Panel->active_self());
    // The third panel was hidden along with the others when the pop-up opened, but No does not
    // bring it back.
    EXPECT_FALSE(panel->Other_Panel->active_self());

    press_back();
    ASSERT_TRUE(panel->game_object().send_message("Exit_Panel_Yes_Btn"));
    EXPECT_EQ(services.quit_calls, 1);
}

// A wired handle left empty is a fault: the engine logs it once with the object's name and the
// callback, ends only that callback, and the game goes on (the next back key still answers).
TEST_F(ExitPanel, AnEmptyWiredHandleIsLoggedWithTheObjectAndTheGameGoesOn) {
    world.destroy(panel->All_Panel);
    frame();
    press_back();
    // The pop-up is shown and All_Btn hidden before the callback reaches the destroyed All_Panel,
    // so both changes stand. The order of steps in that callback decides what the player still
    // sees.
    EXPECT_TRUE(panel->Exit_Panel_Pop_Up->active_self());
    EXPECT_FALSE(panel->All_Btn->active_self());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "'Menu' update: dead reference to GameObject");

    // The pop-up is closed by hand so that its return proves the second key press was handled. The
    // fault is logged once for each failed callback, which makes two lines.
    panel->Exit_Panel_Pop_Up->set_active(false);
    press_back();
    EXPECT_TRUE(panel->Exit_Panel_Pop_Up->active_self());
    EXPECT_EQ(log.size(), 2u);
}
