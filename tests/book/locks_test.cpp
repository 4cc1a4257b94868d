// Level, page and item locks on the real recipe book (its pages 5 and 6 are locked) and on a
// small scene with two lockable items.
#include "game/economy/locks.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "engine/render.h"
#include "game/core/load_scene_coin.h"
#include "game/core/scene_parts.h"
#include "game/menus/recipe_book/page_curl_book.h"
#include "menus/menu_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Drives the lock components through their own pop-ups and checks the saved coins and lock flags
// as well as the objects in the scene. The page tests save their starting values, open the book at
// its locked pages, bring up a pop-up with open_lock and press buy. The item tests register a
// small scene whose builder calls item, so loading that scene again rebuilds the item and shows
// what was remembered. Coins and page locks live in the world's preferences, so a test must set
// them before the step that reads them.
class LocksTest : public menu_test::GameTest {
protected:
    int coins() { return world.prefs().get_int("TotalCoin"); }
    bool cook_works(int page) {
        return any_named("Recipe_Btn_" + std::to_string(page))->component<engine::Button>()->interactable;
    }
    void open_lock(int page) {
        any_named("Recipe_Lock_" + std::to_string(page))->component<game::LevelLock>()->OpenPopUp_Book();
        // The buy button is bound a moment after the pop-up opens.
        advance(0.2);
    }
    // The book open at its last pages, where the padlocks are.
    void open_book_at_the_end() {
        load(game::scene::Book_Selection);
        world.find_component<game::PageCurlBook>()->show_spread(2);
        frames(2);
    }
    void buy() {
        any_named("Unlock_Buy_Btn")->component<engine::Button>()->click();
        frame();
    }

    // An item with its lock, its pop-up (texts on child 1, the panel on child 2) and its button.
    Ref<game::LockedItem> item(engine::World& w, const char* name, bool by_video) {
        Ref<GameObject> o = w.create(name);
        auto button = o->add_component<engine::Button>();
        o->add_component<game::LoadSceneCoin>()->SceneName = "Nowhere";
        auto locked = o->add_component<game::LockedItem>();
        locked->Button = o;
        locked->Lock = w.create(std::string(name) + "_Lock", o);
        locked->AnimationObj = o;
        locked->PopUp = w.create(std::string(name) + "_PopUp");
        // Children are reached by position, so the order of creation matters: Back is child 0,
        // Texts 1 and Panel 2. Inside Texts, Icon is 0, First 1 and Second 2.
        w.create("Back", locked->PopUp);
        Ref<GameObject> texts = w.create("Texts", locked->PopUp);
        w.create("Icon", texts);
        for (const char* t : {"First", "Second"}) w.create(t, texts)->add_component<engine::Text>();
        w.create("Panel", locked->PopUp);
        locked->PopUp->set_active(false);
        locked->WatchVideoButton = o;
        locked->WatchVideoPopBtn = by_video;
        locked->TotalCoinForUnlock = 40;
        return locked;
    }
    // With n as 1 this reads First and with 2 Second; 0 is the icon, which has no Text component
    // to read.
    std::string text(const Ref<game::LockedItem>& i, int n) {
        return i->PopUp->transform().child(1)->transform().child(n)->component<engine::Text>()->text;
    }
};

TEST_F(LocksTest, AnOpenPageLockGoesAtOnceAndItsCookButtonWorks) {
    // Saved before the book loads, so the lock already counts as open when the scene starts. Page
    // 6 has no such value and serves as the contrast below.
    world.prefs().set_int("Recipe_Lock_5", 1);
    open_book_at_the_end();
    EXPECT_EQ(any_named("Recipe_Lock_5"), nullptr);
    EXPECT_TRUE(cook_works(5));
    EXPECT_FALSE(cook_works(6));
}

TEST_F(LocksTest, ClosingOnePagesPopUpThenBuyingAnotherChargesAndOpensOnlyThatOne) {
    world.prefs().set_int("TotalCoin", 250);
    open_book_at_the_end();
    open_lock(5);
    any_named("Unlock_Close_Btn")->component<engine::Button>()->click();
    open_lock(6);
    buy();
    // One page costs 100, so 250 leaves 150. A buy button still bound to the closed page 5 would
    // take 200, leave 50 and open page 5 as well.
    EXPECT_EQ(coins(), 150);
    EXPECT_EQ(world.prefs().get_int("Recipe_Lock_6"), 1);
    EXPECT_EQ(world.prefs().get_int("Recipe_Lock_5"), 0);
    EXPECT_TRUE(traced("unlock Recipe_Lock_6"));
    EXPECT_TRUE(cook_works(6));
    EXPECT_FALSE(cook_works(5));
}

TEST_F(LocksTest, APageTooDearChangesNothingAndOffersTheCoinShop) {
    // One coin short of the price of 100, to test the edge of the comparison.
    world.prefs().set_int("TotalCoin", 99);
    open_book_at_the_end();
    open_lock(5);
    buy();
    EXPECT_EQ(coins(), 99);
    EXPECT_EQ(world.prefs().get_int("Recipe_Lock_5"), 0);
    EXPECT_TRUE(find("Coin_Shop_Pop_Up"));
    EXPECT_FALSE(find("Unlock_Pop_Up"));
}

TEST_F(LocksTest, AVideoItemCountsDownOpensOnTheThirdAndStaysOpen) {
    Ref<game::LockedItem> shelf;
    // The builder assigns shelf at each load, so the check after the second load reads the rebuilt
    // item and not the destroyed one.
    world.scenes().add("Items", [&](engine::World& w) { shelf = item(w, "Shelf_Item", true); });
    load("Items");
    EXPECT_EQ(text(shelf, 1), "Watch   3");
    shelf->VideoWatched();
    EXPECT_EQ(text(shelf, 1), "Watch  2  ");
    shelf->VideoWatched();
    EXPECT_FALSE(traced("unlock Shelf_Item"));
    shelf->VideoWatched();
    EXPECT_TRUE(traced("unlock Shelf_Item"));
    EXPECT_FALSE(shelf->Lock->active_self());

    // item builds the lock active, so finding it inactive after a reload shows that the unlock was
    // remembered outside the scene.
    load("Items");
    EXPECT_FALSE(shelf->Lock->active_self());
}

TEST_F(LocksTest, TwoItemsOfOneNameShareTheirLockAndACoinItemNeedsItsPrice) {
    Ref<game::LockedItem> first, second;
    world.scenes().add("Twins", [&](engine::World& w) {
        first = item(w, "Twin", false);
        second = item(w, "Twin", false);
    });
    // item sets a price of 40: with 39 nothing is taken and the lock stays, while exactly 40 is
    // enough and leaves 0.
    world.prefs().set_int("TotalCoin", 39);
    load("Twins");
    first->OnClickUnlockSceneByCoin();
    EXPECT_EQ(coins(), 39);
    EXPECT_TRUE(first->Lock->active_self());
    world.prefs().set_int("TotalCoin", 40);
    first->OnClickUnlockSceneByCoin();
    EXPECT_EQ(coins(), 0);
    load("Twins");
    EXPECT_FALSE(first->Lock->active_self());
    // The second twin was never paid for; it opens because the lock is remembered under the name
    // both share.
    EXPECT_FALSE(second->Lock->active_self());
}

}  // namespace
