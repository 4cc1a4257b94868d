// Locked items where a child meets them, among the decorations: the olive, which opens after
// three rewarded videos, and the flag, bought with coins. Played through the real scenes
// with the splash's ad layer and its house videos, on simulated time; a restart is a new world
// on the same settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/log_capture.h"

namespace {

constexpr const char* kOlive = "Deco_Btn_Herbs_4";
constexpr const char* kFlag = "Deco_Btn_Fun_3";

class ItemLocks : public testing::Test {
protected:
    ItemLocks() {
        std::remove(path_.c_str());
        restart();
    }
    ~ItemLocks() override { std::remove(path_.c_str()); }

    // The game from its splash, so the ad layer is up; the settings file stays.
    void restart() {
        if (world_) {
            ASSERT_TRUE(world_->prefs().flush());
        }
        player_.reset();
        world_ = std::make_unique<engine::World>(engine::WorldConfig{.prefs_path = path_});
        world_->set_services(&services_);
        game::register_scenes(*world_);
        platform::headless::load_clip_lengths(*world_, std::string(PK_SOURCE_DIR) + "/assets/audio");
        player_ = std::make_unique<game::Player>(*world_);
        world_->set_trace([this](std::string_view line) { trace_.emplace_back(line); });
        world_->scenes().load(game::scene::Splash);
        player().advance(1.2);
    }
    engine::World& world() { return *world_; }
    game::Player& player() { return *player_; }
    engine::Prefs& prefs() { return world_->prefs(); }
    bool shown(std::string_view name) { return static_cast<bool>(world_->find(name)); }
    // Any live object of this name, shown or hidden.
    engine::GameObject* any_named(std::string_view name) {
        for (auto& o : world_->objects())
            if (!o->destroyed() && o->name == name) return o.get();
        return nullptr;
    }
    std::string pop_up(const std::string& item) { return item + "_Pop_Up"; }
    std::string first_text(const std::string& item) {
        return world_->find(pop_up(item))->transform().child(1)->transform().child(1)->component<engine::Text>()->text;
    }

    void open_scene(std::string_view scene) {
        game::GameManager& game = game::GameManager::Instance();
        game.set_mode(game::Mode::Free);
        player().load_scene(scene);
        player().frames(2);
    }
    void open_row(const char* kind_button) {
        player().advance(1.6);
        player().tap(kind_button);
        player().advance(0.6);
    }
    // The herbs' row shows three at a time: the olive comes with one scroll.
    void open_olive_row() {
        open_row("Kind_Btn_2");
        player().tap("Scroll_Btn_Herbs");
        player().frames(2);
    }
    void tap(const char* item) {
        player().tap(item);
        player().frames(1);
    }
    // A video asked for on the olive's pop-up, watched to its end or closed half-way.
    void watch_video(bool to_the_end) {
        // The pop-up's buttons bounce in.
        player().advance(1.1);
        player().tap(std::string(kOlive) + "_Watch_Video_Btn");
        player().wait_until("the video", [&] { return shown("House_Rewarded"); });
        if (to_the_end) {
            player().wait_until("the video's end", [&] { return !shown("House_Rewarded"); });
            return;
        }
        player().advance(2);
        player().tap("House_Rewarded_Close");
        player().frames(2);
    }
    void buy_flag() {
        player().advance(1.1);
        player().tap(std::string(kFlag) + "_Buy_Btn");
        player().frames(1);
    }
    int coins() { return prefs().get_int("TotalCoin"); }
    bool traced(std::string_view line) const { return std::find(trace_.begin(), trace_.end(), line) != trace_.end(); }

    test_support::LogCapture log_;
    std::vector<std::string> trace_;
    // One file per test: ctest runs them side by side.
    const std::string path_ =
        testing::TempDir() + "pk_item_locks_" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".json";
    engine::FakeServices services_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<game::Player> player_;
};

TEST_F(ItemLocks, TheOliveOpensOnTheThirdVideoAndStaysOpenAfterARestart) {
    open_scene(game::scene::Decoration);
    open_olive_row();
    tap(kOlive);
    // The tap opens the pop-up, not the olive.
    ASSERT_TRUE(shown(pop_up(kOlive)));
    EXPECT_TRUE(shown(std::string(kOlive) + "_Lock"));
    EXPECT_FALSE(shown("Deco_Herbs_4"));
    EXPECT_EQ(first_text(kOlive), "Watch   3");

    // A video closed half-way counts nothing.
    watch_video(false);
    EXPECT_EQ(prefs().get_int(std::string(kOlive) + "totalVideo"), 3);
    EXPECT_TRUE(shown(pop_up(kOlive)));

    watch_video(true);
    EXPECT_EQ(first_text(kOlive), "Watch  2  ");
    watch_video(true);
    EXPECT_EQ(prefs().get_int(kOlive), 0);
    watch_video(true);
    EXPECT_EQ(prefs().get_int(kOlive), 1);
    EXPECT_FALSE(shown(pop_up(kOlive)));
    EXPECT_FALSE(shown(std::string(kOlive) + "_Lock"));
    EXPECT_FALSE(world().find("ItemLocker")->component<engine::Collider>()->enabled());

    // The next tap puts the olive on the dish.
    tap(kOlive);
    EXPECT_TRUE(shown("Deco_Herbs_4"));

    restart();
    open_scene(game::scene::Decoration);
    open_olive_row();
    tap(kOlive);
    EXPECT_FALSE(shown(pop_up(kOlive)));
    EXPECT_FALSE(shown(std::string(kOlive) + "_Lock"));
    EXPECT_TRUE(shown("Deco_Herbs_4"));
}

// A short balance and a closed pop-up change nothing; enough coins buy the decoration once, and
// the button then puts it on the dish.
TEST_F(ItemLocks, ADecorationIsBoughtOnlyWithItsWholePriceAndOnlyOnce) {
    prefs().set_int("TotalCoin", 9);
    open_scene(game::scene::Decoration);
    open_row("Kind_Btn_3");
    tap(kFlag);
    ASSERT_TRUE(shown(pop_up(kFlag)));
    EXPECT_FALSE(shown("Deco_Fun_3"));
    EXPECT_EQ(first_text(kFlag), "Unlock   With   10");

    buy_flag();
    EXPECT_EQ(coins(), 9);
    EXPECT_EQ(prefs().get_int(kFlag), 0);
    EXPECT_TRUE(log_.mentions("Not Enough Coin"));
    EXPECT_TRUE(shown(pop_up(kFlag)));
    // Short of coins, the "+20" video pop-up comes over it; closed, it leaves the item's pop-up.
    ASSERT_TRUE(shown("Watch_Video_Pop_Up"));
    player().advance(0.5);
    player().tap("Watch_Video_Close_Btn");
    player().frames(1);
    EXPECT_FALSE(shown("Watch_Video_Pop_Up"));
    EXPECT_TRUE(shown(pop_up(kFlag)));

    player().tap(std::string(kFlag) + "_Close_Btn");
    player().frames(1);
    EXPECT_FALSE(shown(pop_up(kFlag)));
    EXPECT_EQ(coins(), 9);
    EXPECT_FALSE(shown("Deco_Fun_3"));

    prefs().set_int("TotalCoin", 25);
    tap(kFlag);
    ASSERT_TRUE(shown(pop_up(kFlag)));
    EXPECT_FALSE(shown("Deco_Fun_3"));
    buy_flag();
    EXPECT_EQ(coins(), 15);
    EXPECT_EQ(prefs().get_int(kFlag), 1);
    EXPECT_FALSE(shown(pop_up(kFlag)));
    EXPECT_FALSE(shown(std::string(kFlag) + "_Lock"));
    // The buy button takes no second tap.
    EXPECT_FALSE(any_named(std::string(kFlag) + "_Buy_Btn")->component<engine::Button>()->interactable);

    tap(kFlag);
    EXPECT_TRUE(shown("Deco_Fun_3"));
    EXPECT_EQ(coins(), 15);
    // The other coin decorations keep their own locks.
    EXPECT_EQ(prefs().get_int("Deco_Btn_Fun_4"), 0);
}

// A child short of coins for the flag is offered a video for 20 coins, paid through the one
// coin function with its trace line; with the parents' video offers off nothing is offered.
TEST_F(ItemLocks, ShortOfCoinsAVideoBringsTwentyWhereTheParentsAllowVideos) {
    for (bool videos : {true, false}) {
        SCOPED_TRACE(videos);
        restart();
        prefs().set_int("TotalCoin", 0);
        prefs().set_int("ParentsRewardedOffers", videos ? 1 : 0);
        prefs().set_int(kFlag, 0);
        open_scene(game::scene::Decoration);
        open_row("Kind_Btn_3");
        tap(kFlag);
        buy_flag();
        EXPECT_EQ(coins(), 0);
        if (!videos) {
            EXPECT_FALSE(shown("Watch_Video_Pop_Up"));
            EXPECT_TRUE(shown(pop_up(kFlag)));
            continue;
        }
        ASSERT_TRUE(shown("Watch_Video_Pop_Up"));
        player().advance(0.5);
        player().tap("Watch_Video_20_Btn");
        player().wait_until("the video", [&] { return shown("House_Rewarded"); });
        player().wait_until("the video's end", [&] { return !shown("House_Rewarded"); });
        player().frames(2);
        EXPECT_EQ(coins(), 20);
        EXPECT_TRUE(traced("coin +20 video"));
        EXPECT_FALSE(shown("Watch_Video_Pop_Up"));
        // Back on the flag's pop-up, the twenty buy it.
        buy_flag();
        EXPECT_EQ(coins(), 10);
        EXPECT_EQ(prefs().get_int(kFlag), 1);
    }
}

}  // namespace
