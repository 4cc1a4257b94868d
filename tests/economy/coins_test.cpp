// The coin wallet, the skill bar and the level-complete pop-ups on a small scene: a camera, a
// coin bubble's spot and the pop-ups, as a kitchen adds them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "game/core/rewarded.h"
#include "game/core/coin_handler.h"
#include "game/core/game_manager.h"
#include "game/core/pop_up_handler.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_parts.h"
#include "game/serving/level_complete/popups.h"
#include "game/serving/level_complete/star_controller.h"

namespace {

using engine::GameObject;
using engine::Ref;
using game::CoinHandler;
using game::GameManager;
using game::Star_Controller;
namespace pref = game::pref;

// wallet() and next_button_at() go through `parts`, so they work only after load_end_scene.
// prefs() works before it, and tests use that to put a balance in place before the wallet is
// built.
class CoinsTest : public core_test::CoreTest {
protected:
    // The pop-ups' scene; `slots` keeps only that many landing slots for the big coins.
    void load_end_scene(int slots = 0) {
        // The builder runs again at each load of "End", which a test may ask for after this call
        // has returned, so `slots` is captured by value. Each run puts new objects into `bubble`
        // and `parts`; references kept from the former scene are stale.
        add_scene("End", [this, slots](engine::World& w) {
            game::scenes::common::camera(w);
            bubble = w.create("Bubble_Spot");
            bubble->transform().set_local_position({2, -1, 0});
            parts = game::scenes::level_complete::add_level_complete(w);
            // Zero leaves the wallet's lists as the scene made them; otherwise both are resized
            // together so that they stay the same length.
            if (slots > 0) {
                parts.coins.wallet->LevelCompleteCoinPos.resize(slots);
                parts.coins.wallet->PositionIndexHolder.resize(slots);
            }
        });
        load("End");
        frame();
    }
    CoinHandler& wallet() { return parts.coins.wallet.get(); }
    engine::Prefs& prefs() { return world.prefs(); }
    int balance() { return prefs().get_int(pref::TotalCoin); }
    // An object by name, shown or hidden.
    GameObject& named(std::string_view name) {
        // Walks the whole object list because world.find passes over hidden objects. Destroyed
        // ones can still be in the list and are skipped; if a name is used twice, the first one
        // wins.
        for (auto& o : world.objects())
            if (!o->destroyed() && o->name == name) return *o;
        // Throwing fails the test with the missing name, where a null would crash in the caller.
        throw std::runtime_error("no object " + std::string(name));
    }
    std::string text_of(const char* name) { return named(name).component<engine::Text>()->text; }
    // Asks for the hierarchy, not the object's own flag: a button that is switched on inside a
    // hidden pop-up is not shown.
    bool shown(const char* name) { return named(name).active_in_hierarchy(); }
    engine::Vec2 next_button_at() {
        return parts.stars->Next_Scene_Btn->component<engine::RectTransform>()->anchored_position;
    }
    // Taps every big coin on the pop-up.
    int tap_big_coins() {
        // Found first: a tap's burst adds objects to the scene.
        std::vector<Ref<engine::Button>> coins;
        for (auto& o : world.objects())
            if (!o->destroyed() && o->name == "Big_Coin_Face") coins.push_back(o->component<engine::Button>());
        for (auto& coin : coins) coin->click();
        // Counts the clicks made, not the coins that paid: a second call may click the same coins
        // again.
        return static_cast<int>(coins.size());
    }

    Ref<GameObject> bubble;
    game::scenes::level_complete::LevelComplete parts;
};

TEST_F(CoinsTest, FreeModeGivesThreeStarsAndTenToEachFreeAchievement) {
    load_end_scene();
    GameManager::Instance().set_mode(game::Mode::Free);
    parts.star_popup->set_active(true);
    advance(1.3);
    EXPECT_TRUE(traced("stars 3"));
    EXPECT_TRUE(parts.stars->Star[0]->active_self());
    EXPECT_FALSE(parts.stars->Star[1]->active_self());
    advance(2.5);
    for (auto& star : parts.stars->Star) EXPECT_TRUE(star->active_self());
    for (auto& burst : parts.stars->StarParticle) EXPECT_TRUE(burst->active_self());
    for (const char* key : {"BronzeFree", "SilverFree", "GoldFree"}) {
        EXPECT_FLOAT_EQ(prefs().get_float(key), 10) << key;
        EXPECT_TRUE(traced(std::string("pref ") + key + "=10")) << key;
    }
    EXPECT_EQ(next_button_at(), (engine::Vec2{-620, 672}));
}

TEST_F(CoinsTest, OrderStarsFollowTheJudgesMarks) {
    struct Case {
        float marks;
        int stars;
    };
    for (Case c : {Case{7, 2}, Case{7.5f, 3}, Case{4, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.marks);
        trace.clear();
        load_end_scene();
        GameManager::Instance().set_mode(game::Mode::Order);
        Star_Controller::marks_total = c.marks;
        parts.star_popup->set_active(true);
        advance(4);
        EXPECT_TRUE(traced("stars " + std::to_string(c.stars)));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(parts.stars->Star[i]->active_self(), i < c.stars);
        EXPECT_EQ(next_button_at(), (engine::Vec2{-620, 672}));
    }
    EXPECT_FLOAT_EQ(prefs().get_float("GoldOrder"), 7 + 7.5f + 4 + 0);
}

TEST_F(CoinsTest, BookStarsFollowTheBarAndABetterDishNeverGetsFewer) {
    // The fills the recipe book's penalties produce, exactly as the bar computes them.
    float three_small_faults = 1.0f - 0.2f - 0.05f - 0.05f;
    struct Case {
        float fill;
        int stars;
    };
    for (Case c : {Case{1, 3}, Case{three_small_faults, 3}, Case{0.7f, 3}, Case{0.69f, 2}, Case{0.67f, 2},
                   Case{0.65f, 2}, Case{0.5f, 2}, Case{0.4f, 1}, Case{0.1f, 1}})
        EXPECT_EQ(Star_Controller::Book_Stars(c.fill), c.stars) << c.fill;

    // Through the pop-up: the bar is read by name, the progress is ten times the fill.
    load_end_scene();
    Ref<GameObject> bar = world.create("front_Loading_bar");
    bar->add_component<engine::Image>()->fill_amount = three_small_faults;
    GameManager::Instance().set_mode(game::Mode::Book);
    parts.star_popup->set_active(true);
    advance(4);
    EXPECT_TRUE(traced("stars 3"));
    EXPECT_FLOAT_EQ(prefs().get_float("BronzeMenu"), 7);
    EXPECT_EQ(next_button_at(), (engine::Vec2{-620, 543}));
}

TEST_F(CoinsTest, AFullBalanceRefusesFlyingCoinsButTakesSimpleOnes) {
    prefs().set_int(pref::TotalCoin, 999999);
    load_end_scene();
    wallet().GenerateCoin_Star(bubble);
    advance(4);
    EXPECT_EQ(balance(), 999999);
    EXPECT_TRUE(logged("Coin exceed Limit"));
    // The level's count is what was paid: nothing.
    EXPECT_EQ(GameManager::Instance().TotalEarnCoin, 0);
    // The star still fills the bar.
    EXPECT_FLOAT_EQ(prefs().get_float(pref::SkillBarValue), 0.1f);

    wallet().AddSimpleCoin(20, "video");
    EXPECT_EQ(balance(), 1000019);
    EXPECT_TRUE(traced("pref TotalCoin=1000019"));
    EXPECT_EQ(text_of("Coin_Text"), "1000019");
}

TEST_F(CoinsTest, SpendingNeverTakesTheBalanceBelowNothing) {
    prefs().set_int(pref::TotalCoin, 30);
    load_end_scene();
    wallet().DetectCoin(100);
    EXPECT_EQ(balance(), 30);
    EXPECT_TRUE(logged("Not Enough Coin"));
    EXPECT_FALSE(traced("coin -100 unlock"));
    wallet().DetectCoin(30);
    EXPECT_EQ(balance(), 0);
    EXPECT_TRUE(traced("coin -30 unlock"));
    EXPECT_EQ(text_of("Coin_Text"), "0");
}

TEST_F(CoinsTest, AShowerOfFiveTappedCountsWhatItPaidAndDoublingCountsOn) {
    prefs().set_int(pref::TotalCoin, 40);
    load_end_scene(5);
    parts.popups->Active_LevelComplete_CoinPopUp();
    EXPECT_FALSE(parts.stars->Next_Scene_Btn->component<engine::Button>()->interactable);
    advance(2);
    EXPECT_EQ(wallet().CoinRange, 5);
    EXPECT_EQ(tap_big_coins(), 5);
    // A second tap on a coin on its way out pays nothing more.
    tap_big_coins();
    advance(0.2);
    EXPECT_TRUE(shown("LevelComplete_CoinCounterPopUp"));
    EXPECT_FALSE(shown("Coin_Shower_Hand"));
    advance(5);
    // "You earned 5": what the balance gained.
    EXPECT_EQ(text_of("Earn_Coin_Text"), "5");
    EXPECT_EQ(balance(), 45);
    EXPECT_TRUE(shown("Counter_Next_Btn"));

    // Twice the level's coins once more, and the counter counts on to the level's whole pay.
    named("Double_Coins_Btn").component<engine::Button>()->click();
    EXPECT_EQ(balance(), 55);
    EXPECT_TRUE(traced("coin +10 double"));
    advance(2);
    EXPECT_EQ(text_of("Earn_Coin_Text"), "15");
    // It doubles once.
    EXPECT_FALSE(shown("Double_Coins_Btn"));
    // The counter's video: 50 more, counted on too.
    named("Watch_Video_Coins_Btn").component<game::RewardVideoAdCaller_WJ>()->VideoWatches();
    EXPECT_EQ(balance(), 105);
    EXPECT_TRUE(traced("coin +50 video"));
    advance(4);
    EXPECT_EQ(text_of("Earn_Coin_Text"), "65");

    add_scene(game::scene::SplashScene, [](engine::World&) {});
    named("Counter_Next_Btn").component<engine::Button>()->click();
    EXPECT_TRUE(traced("load SplashScene"));
}

// The shower's hand is a whole hand on a coin: it taps the first big coin as soon as it has
// landed, and moves on to one still waiting each time one is tapped.
TEST_F(CoinsTest, TheShowerHandTapsALandedCoinAtOnceAndMovesOnAsEachIsTapped) {
    load_end_scene(5);
    parts.popups->Active_LevelComplete_CoinPopUp();
    // The waiting coin under the hand's fingertip, if any.
    auto pointed_at = [this]() -> Ref<GameObject> {
        if (!shown("Coin_Shower_Hand")) return {};
        engine::Vec2 tip = engine::ui_screen_rect(named("Coin_Shower_Hand")).center();
        for (auto& o : world.objects())
            if (!o->destroyed() && o->name == "Big_Coin_Face" && o->component<game::CoinMethod>()->Waiting() &&
                engine::ui_screen_rect(*o).contains(tip))
                return o->ref();
        return {};
    };
    // The first coin lands 0.8 s after the shower opens.
    advance(1.0);
    Ref<GameObject> first = pointed_at();
    ASSERT_TRUE(first);
    EXPECT_EQ(named("Coin_Shower_Hand").component<engine::RectTransform>()->size, (engine::Vec2{120, 280}));
    for (int tapped = 1; tapped < 5; ++tapped) {
        advance(1.0);
        Ref<GameObject> coin = pointed_at();
        ASSERT_TRUE(coin) << tapped;
        coin->component<engine::Button>()->click();
        advance(0.2);
        Ref<GameObject> next = pointed_at();
        ASSERT_TRUE(next) << tapped;
        EXPECT_NE(next, coin);
    }
}

TEST_F(CoinsTest, AnEarnedCountOfNothingGoesStraightToTheNextButton) {
    load_end_scene();
    parts.popups->ActiveLevelComplete_CoinCounterPopUp();
    advance(1.2);
    EXPECT_EQ(text_of("Earn_Coin_Text"), "0");
    // With nothing to count up, the zero stands alone for a moment: Next is still hidden at 1.2
    // seconds and out by 1.6.
    EXPECT_FALSE(shown("Counter_Next_Btn"));
    advance(0.4);
    EXPECT_TRUE(shown("Counter_Next_Btn"));
    EXPECT_EQ(text_of("Earn_Coin_Text"), "0");
}

TEST_F(CoinsTest, TheTenthStarFillsTheBarIntoASkillStar) {
    load_end_scene();
    EXPECT_FALSE(shown("Skill_Star_Text"));
    // Each star is worth a tenth of the bar and gets 1.5 seconds to land before the next one
    // leaves.
    for (int i = 0; i < 10; ++i) {
        wallet().GenerateStar(bubble);
        advance(1.5);
    }
    advance(2);
    EXPECT_EQ(prefs().get_int(pref::SkillStarCount), 1);
    EXPECT_TRUE(traced("pref SkillStarCount=1"));
    EXPECT_TRUE(shown("Skill_Star_Text"));
    EXPECT_EQ(text_of("Skill_Star_Text"), "1");
    // Next to zero FLOAT_EQ accepts practically nothing but zero, so a rounding remainder from ten
    // additions of 0.1 would fail here.
    EXPECT_FLOAT_EQ(prefs().get_float(pref::SkillBarValue), 0);
    EXPECT_FLOAT_EQ(wallet().SkillBar->fill_amount, 0);
}

TEST_F(CoinsTest, AFreshInstallShowsAnEmptyBarAndAStartedOneShowsWhatWasSaved) {
    load_end_scene();
    // The first start writes the balance key even though nothing was earned.
    EXPECT_TRUE(prefs().has_key(pref::TotalCoin));
    EXPECT_EQ(text_of("Coin_Text"), "0");
    EXPECT_FALSE(shown("Skill_Star_Text"));
    EXPECT_FLOAT_EQ(wallet().SkillBar->fill_amount, 0);

    // A restart: the saved values come back into a new wallet.
    prefs().set_int(pref::TotalCoin, 57);
    // Written straight to the settings, so the present wallet knows nothing of it; only the reload
    // below can bring the values to the screen.
    prefs().set_float(pref::SkillBarValue, 0.3f);
    prefs().set_int(pref::SkillStarCount, 2);
    load("End");
    frame();
    EXPECT_EQ(text_of("Coin_Text"), "57");
    EXPECT_TRUE(shown("Skill_Star_Text"));
    EXPECT_EQ(text_of("Skill_Star_Text"), "2");
    EXPECT_FLOAT_EQ(wallet().SkillBar->fill_amount, 0.3f);
}

TEST_F(CoinsTest, TwoStarsArrivingDuringOneFillBothCount) {
    load_end_scene();
    // No frame passes between the two calls, so the second star lands while the first one's fill
    // is still running. If one fill overwrote the other, the bar would end at 0.1.
    wallet().GenerateStar(bubble);
    wallet().GenerateStar(bubble);
    advance(4);
    EXPECT_NEAR(prefs().get_float(pref::SkillBarValue), 0.2f, 1e-6);
    EXPECT_NEAR(wallet().SkillBar->fill_amount, 0.2f, 1e-6);
}

}  // namespace
