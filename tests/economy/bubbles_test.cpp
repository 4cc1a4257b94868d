// The coin bubbles: the spawner's waves, a bubble's life, and a pop paying into the wallet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "game/autoplay/player.h"
#include "game/core/coin_handler.h"
#include "game/core/game_manager.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_parts.h"
#include "game/effects/bubble_effect.h"
#include "game/effects/coin_bubbles.h"

namespace {

using engine::GameObject;
using engine::Ref;
using game::BubbleBtn;
using game::BubbleEffect;
namespace pref = game::pref;

class BubblesTest : public core_test::CoreTest {
protected:
    // A spawner with two points, the second at (2, 5), and a template that notes every bubble made.
    void load_two_point_spawner() {
        made.clear();
        add_scene("Bubbles", [this](engine::World& w) {
            game::scenes::common::camera(w);
            auto spawner = w.create("Spawner")->add_component<BubbleEffect>();
            spawner->SpawnPoint = {game::scenes::common::group(w, "Point_0", {-3, 1, 0}),
                                   game::scenes::common::group(w, "Point_1", {2, 5, 0})};
            spawner->Bubble_Pref = {[this](engine::World& world) {
                Ref<GameObject> b = game::scenes::common::group(world, "Test_Bubble", {0, -4, 0});
                b->add_component<BubbleBtn>();
                made.push_back(b);
                return b;
            }};
        });
        load("Bubbles");
    }
    // The kitchen's coin bubbles on their own, every bubble of the kind `kind` of the table.
    void load_coin_bubbles(std::size_t kind) {
        std::string name = "Kitchen_" + std::to_string(kind);
        add_scene(name, [this, kind](engine::World& w) {
            game::scenes::common::camera(w);
            parts = game::scenes::effects::add_coin_bubbles(w);
            auto& pref_list = parts.spawner->Bubble_Pref;
            pref_list = {pref_list.at(kind)};
        });
        load(name);
    }
    Ref<GameObject> first_bubble() {
        for (auto& o : world.objects())
            if (!o->destroyed() && o->component<BubbleBtn>()) return o->ref();
        return {};
    }
    int balance() { return world.prefs().get_int(pref::TotalCoin); }

    std::vector<Ref<GameObject>> made;
    game::scenes::effects::CoinBubbles parts;
};

TEST_F(BubblesTest, TwoSpawnPointsGiveOneBubbleAWaveRisingInPointOnesColumnForFifteenSeconds) {
    load_two_point_spawner();
    // Waves at 0.2, 3.2, 6.2, 9.2 and 12.2 s, and none after 15 s.
    for (auto [at, count] : {std::pair{0.15, 0u}, {0.25, 1u}, {3.15, 1u}, {3.25, 2u}, {12.25, 5u}, {30.0, 5u}}) {
        advance(at - world.time());
        EXPECT_EQ(made.size(), count) << "at " << at << " s";
    }
    // Each made while the earlier ones still floated: every one rose straight up point 1's column.
    load_two_point_spawner();
    advance(4);
    ASSERT_EQ(made.size(), 2u);
    for (auto& b : made) {
        ASSERT_TRUE(b);
        EXPECT_FLOAT_EQ(b->transform().position().x, 2);
        EXPECT_GT(b->transform().position().y, -4);
        EXPECT_LT(b->transform().position().y, 5);
    }
}

TEST_F(BubblesTest, AnUnpoppedBubbleBurstsEightSecondsAfterItStartsWhileStillRising) {
    load_two_point_spawner();
    advance(0.25);
    ASSERT_EQ(made.size(), 1u);
    Ref<GameObject> bubble = made[0];
    // Made on the frame at 0.2 s, started on the next.
    advance(7.85);
    ASSERT_TRUE(bubble);
    EXPECT_LT(bubble->transform().position().y, 5);
    advance(0.2);
    EXPECT_FALSE(bubble);
}

TEST_F(BubblesTest, APoppedBubblePaysOnceAndAFullBalanceStaysFull) {
    struct Case {
        const char* what;
        std::size_t kind;
        int balance_before, balance_after, earned;
        float bar;
    };
    // A full balance refuses the coin (the level's count with it) but not the skill star.
    for (Case c : {Case{"a coin bubble", 0, 10, 11, 1, 0.1f}, Case{"a pink coin bubble", 1, 0, 1, 1, 0.1f},
                   Case{"a coin bubble on a full balance", 0, 999999, 999999, 0, 0.1f},
                   Case{"a heart bubble", 2, 10, 10, 0, 0}}) {
        SCOPED_TRACE(c.what);
        world.prefs().set_int(pref::TotalCoin, c.balance_before);
        world.prefs().set_float(pref::SkillBarValue, 0);
        log.clear();
        load_coin_bubbles(c.kind);
        advance(2);
        Ref<GameObject> bubble = first_bubble();
        ASSERT_TRUE(bubble);
        auto inside = bubble->transform().child(0)->component<engine::SpriteRenderer>();
        ASSERT_TRUE(inside->enabled());
        // A child taps it twice, and the second finger lands where it was.
        game::Player player(world);
        engine::Vec2 at = player.screen_point(*bubble);
        player.tap_at(at);
        player.frames(2);
        engine::Vec3 popped_at = bubble->transform().position();
        EXPECT_TRUE(bubble->component<BubbleBtn>()->popped());
        EXPECT_EQ(bubble->component<engine::SpriteRenderer>()->sprite, "bubble_pop");
        EXPECT_FALSE(inside->enabled());
        player.tap_at(at);
        bubble->component<BubbleBtn>()->OnClickCoinBubble();
        advance(0.5);
        // It stopped where it was popped, and is gone a second later.
        ASSERT_TRUE(bubble);
        EXPECT_EQ(bubble->transform().position(), popped_at);
        advance(0.6);
        EXPECT_FALSE(bubble);

        advance(3);
        EXPECT_EQ(balance(), c.balance_after);
        EXPECT_EQ(game::GameManager::Instance().TotalEarnCoin, c.earned);
        EXPECT_FLOAT_EQ(world.prefs().get_float(pref::SkillBarValue), c.bar);
        EXPECT_EQ(parts.coins.wallet->CoinText->text, std::to_string(c.balance_after));
        EXPECT_EQ(logged("Coin exceed Limit"), c.balance_before == 999999);
    }
}

// A bubble tapped just before the child leaves the kitchen: the coin, the skill step and a star
// the step completes are the child's from the tap, whatever the flying pictures were doing.
TEST_F(BubblesTest, ABubbleTappedJustBeforeTheSceneChangesKeepsItsCoinAndItsSkillStep) {
    struct Case {
        double before_leaving;
        float bar_before, bar_after;
        int stars_after;
    };
    add_scene("Next_Kitchen", [](engine::World& w) { game::scenes::common::camera(w); });
    for (Case c : {Case{0, 0, 0.1f, 0}, Case{0.5, 0, 0.1f, 0}, Case{0.99, 0.3f, 0.4f, 0}, Case{1.05, 0.9f, 0, 1}}) {
        SCOPED_TRACE(c.before_leaving);
        world.prefs().set_int(pref::TotalCoin, 3);
        world.prefs().set_float(pref::SkillBarValue, c.bar_before);
        world.prefs().set_int(pref::SkillStarCount, 0);
        trace.clear();
        load_coin_bubbles(0);
        advance(2);
        Ref<GameObject> bubble = first_bubble();
        ASSERT_TRUE(bubble);
        game::Player player(world);
        player.tap_at(player.screen_point(*bubble));
        // The balance is written and traced on the frame of the tap.
        EXPECT_EQ(balance(), 4);
        EXPECT_TRUE(traced("coin +1 tap"));
        advance(c.before_leaving);
        load("Next_Kitchen");
        advance(3);
        EXPECT_EQ(balance(), 4);
        EXPECT_NEAR(world.prefs().get_float(pref::SkillBarValue), c.bar_after, 1e-5);
        EXPECT_EQ(world.prefs().get_int(pref::SkillStarCount), c.stars_after);
    }
}

}  // namespace
