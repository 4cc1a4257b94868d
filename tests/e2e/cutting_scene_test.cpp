#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "game/autoplay/player.h"
#include "game/autoplay/route_cutting.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "kitchen/kitchen_fixture.h"
#include "support/trace.h"

namespace {

using kitchen_test::KitchenTest;
using test_support::load_line;
using test_support::scene_line;

// Every step of the scene brings its hint within a second of becoming possible: the swipe over
// the onion, the touch once the skin is off, the knife's stroke to the first line, and after a
// cut the stroke to the next line, on the onion as it is now.
TEST_F(KitchenTest, CuttingHintsComeWithinASecondOfEachStep) {
    load(game::scene::Vegetable_Cutting);
    auto hint_within_a_second = [&](const char* pointer) {
        SCOPED_TRACE(pointer);
        player.advance(1.0);
        EXPECT_TRUE(shown(pointer));
    };
    hint_within_a_second("Hand_Onion_Pointer");

    player.drag("Onion_Skin", find("Onion_Skin")->transform().position() + engine::Vec3{1.6f, 0.8f, 0}, 12);
    EXPECT_FALSE(shown("Hand_Onion_Pointer"));
    // The onion can be touched 0.7 s after the skin flew off.
    player.advance(0.7);
    hint_within_a_second("Hand_Onion_Pointer");

    player.tap("Onion");
    EXPECT_FALSE(shown("Hand_Onion"));
    EXPECT_TRUE(shown("Onion_Knife"));
    hint_within_a_second("Onion_Guide_1_Hand_Pointer");

    game::cut_once(player, "Onion", 1);
    EXPECT_TRUE(shown("Onion_Cut_1_Groove_1"));
    EXPECT_FALSE(shown("Onion_Guide_1"));
    hint_within_a_second("Onion_Guide_2_Hand_Pointer");
}

// The knife's bars in the real scene: a stroke let go of after six marks cuts nothing and shows
// the first cut's guide again; the bar comes back empty with only its first mark armed.
TEST_F(KitchenTest, CuttingKnifeLetGoAfterSixMarksCutsNothingInTheScene) {
    load(game::scene::Vegetable_Cutting);
    player.drag("Onion_Skin", find("Onion_Skin")->transform().position() + engine::Vec3{1.6f, 0.8f, 0}, 12);
    player.advance(1.0);
    player.tap("Onion");
    player.advance(0.5);

    engine::Ref<engine::GameObject> knife = find("Onion_Knife");
    engine::Vec2 grab = player.screen_point(*knife);
    player.press_at(grab);
    player.frames(1);
    // Taken up, the knife has its tip under the finger.
    engine::Vec3 first = find("Onion_Bar_1_Mark_1")->transform().position();
    engine::Vec3 seventh = find("Onion_Bar_1_Mark_7")->transform().position();
    // Down past the sixth mark, stopping just short of the seventh (the blade takes a mark 0.27
    // before it).
    engine::Vec3 stop = seventh + engine::Vec3{0, 0.3f, 0};
    player.move_along(grab, player.world_to_screen(first + engine::Vec3{0, 0.4f, 0}), 20);
    player.move_along(player.world_to_screen(first + engine::Vec3{0, 0.4f, 0}),
                      player.world_to_screen(stop), 30);
    EXPECT_EQ(game::GameManager::Instance().loading_count, 6);
    player.release();
    player.frames(1);

    EXPECT_EQ(game::GameManager::Instance().loading_count, 0);
    EXPECT_EQ(game::GameManager::Instance().loading_task, 1);
    EXPECT_FALSE(shown("Onion_Cut_1"));
    EXPECT_TRUE(shown("Onion_Guide_1"));
    player.press_at(player.screen_point(*knife));
    player.frames(1);
    for (int m = 1; m <= 7; ++m) {
        engine::Ref<engine::GameObject> mark = find("Onion_Bar_1_Mark_" + std::to_string(m));
        EXPECT_FALSE(mark->component<engine::SpriteRenderer>()->enabled()) << m;
        EXPECT_EQ(mark->component<engine::BoxCollider>()->enabled(), m == 1) << m;
    }
    player.release();
}

}  // namespace

namespace {

// The knife is taken up wherever the finger lands on it, its handle too: a stroke of the finger
// from the first dot to the last, the way the hand shows it, cuts.
TEST_F(KitchenTest, CuttingAStrokeFromTheFirstDotToTheLastCutsWhereverTheKnifeIsHeld) {
    load(game::scene::Vegetable_Cutting);
    player.drag("Onion_Skin", find("Onion_Skin")->transform().position() + engine::Vec3{1.6f, 0.8f, 0}, 12);
    player.advance(1.0);
    player.tap("Onion");
    player.advance(0.5);

    engine::Ref<engine::GameObject> knife = find("Onion_Knife");
    // Near the top of the handle, well away from the blade's tip.
    engine::Vec2 grab = player.world_to_screen(knife->transform().position() + engine::Vec3{0, 0.9f, 0});
    player.press_at(grab);
    // The bar shows while the knife is held.
    engine::Vec3 first = find("Onion_Bar_1_Mark_1")->transform().position();
    engine::Vec3 last = find("Onion_Bar_1_Mark_7")->transform().position();
    player.move_along(grab, player.world_to_screen(first), 20);
    player.move_along(player.world_to_screen(first), player.world_to_screen(last), 30);
    player.release();
    player.advance(0.3);
    EXPECT_EQ(game::GameManager::Instance().loading_task, 2);
    EXPECT_TRUE(shown("Onion_Cut_1"));
}

}  // namespace
