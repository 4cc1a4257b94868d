#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/interaction/drag_variants.h"
#include "game/interaction/pour_in_place.h"
#include "game/kitchens/ingredients/bottle_coll.h"
#include "game/interaction/snap_and_tilt.h"
#include "game/kitchens/ingredients/jug_and_tilt.h"
#include "kitchen/kitchen_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

class Ingredients : public kitchen_test::KitchenTest {
protected:
    Ingredients() { load(game::scene::Pasta_Making_Ingrediants); }

    // Slides a waiting group straight in, as its step's predecessor would.
    void bring_in(std::string_view group) {
        find(group)->transform().set_local_position({0, 0, 0});
        player.frames(1);
    }
    void park(std::string_view item) {
        player.drag(item, "Bowl_Place");
        player.frames(2);
    }
    float turn(std::string_view item) { return find(item)->transform().local_euler().z; }
    bool touchable(std::string_view item) { return find(item)->component<engine::BoxCollider>()->enabled(); }
    float layer_height(std::string_view layer) { return find(layer)->transform().local_scale().y; }
    float bar(std::string_view front) { return find(front)->component<engine::Animator>()->normalized_time(); }
    const std::vector<engine::SilentAudio::Played>& played() {
        return dynamic_cast<engine::SilentAudio&>(world.audio()).history();
    }
    bool played_clip(std::string_view clip) {
        for (auto& p : played())
            if (p.clip == clip) return true;
        return false;
    }
    // Where the beater is held for its whisk to stand in the mixing area, and lifted out of it.
    Vec3 beater_in() {
        Vec3 whisk = find("Beater_Coll")->transform().position() +
                     find("Beater_Coll")->component<engine::BoxCollider>()->center -
                     find("Beater_Machine")->transform().position();
        Vec3 in = find("Bowl_Mix_Area")->transform().position() - whisk;
        return {in.x, in.y, 0};
    }
    Vec3 beater_out() { return beater_in() + Vec3{0, 1.2f, 0}; }
    // The first pass, as the first jug's pour leaves it: the beater above the bowl, the bar up.
    void ready_first_pass() {
        controller().Beater_Machine->transform().set_local_position({-1, 1.3f, -1});
        controller().First_Loading_Panel->set_active(true);
        player.frames(2);
    }
};

TEST_F(Ingredients, ATiltToTheRightOrUnderAFifthOfGNeverTurnsAParkedItem) {
    bring_in("Milk_Main");
    park("milk_pack");
    ASSERT_TRUE(controller().till_check);

    for (float tilt : {0.5f, 1.0f, -0.1f, -0.19f}) {
        SCOPED_TRACE(tilt);
        player.tilt(tilt);
        player.frames(60);
        EXPECT_EQ(turn("milk_pack"), 0);
        EXPECT_TRUE(controller().till_check);
    }

    // A real lean pours it.
    player.tilt(-0.5f);
    player.frames(8);
    player.tilt(0);
    EXPECT_FALSE(touchable("milk_pack"));
    player.advance(4);
    EXPECT_EQ(layer_height("Milk_in_Bowl"), 1);
}

TEST_F(Ingredients, TheSpoonTheSodaBoxAndThePeanutJarTurnWithATiltButPourOnlyOnATap) {
    struct Case {
        const char* group;
        const char* item;
        const char* layer;
    };
    for (Case c : {Case{"Peanut_Bottle_Main", "Peanut_Bottle_Coll", "Peanut_In_Bowl"},
                   Case{"Flour_Main", "Flour_Spoon_Coll", "Flour_Layer_In_bowl"},
                   Case{"Baking_Soda_Main", "Baking_Soda_coll", "Baking_Soda_In_Bowl"}}) {
        SCOPED_TRACE(c.item);
        // The peanuts bring the butter in where the next container waits; it is not its turn here.
        find("Butter_Board")->transform().set_local_position({10, 0, 0});
        bring_in(c.group);
        park(c.item);
        player.tilt(-0.6f);
        player.frames(30);
        player.tilt(0);
        EXPECT_GT(turn(c.item), 30);
        EXPECT_TRUE(touchable(c.item));
        EXPECT_TRUE(controller().till_check);

        player.tap(c.item);
        EXPECT_FALSE(touchable(c.item));
        player.advance(6);
        EXPECT_TRUE(shown(c.layer));
        EXPECT_EQ(layer_height(c.layer), 1);
        EXPECT_FALSE(controller().till_check);
    }
}

TEST_F(Ingredients, EachBottlePouredInPlaceAsksForWhatFollowsIt) {
    struct Case {
        const char* group;
        const char* bottle;
        bool own_prompt;  // false: the scene's prompt is taken away, so the bottle falls back to v_add_egg
        const char* heard;
    };
    for (Case c :
         {Case{"Salt_Main", "Salt_Bottle", true, "vo_add_oil"}, Case{"Oil_Main", "Oil_Bottle", true, "vo_add_milk"},
          Case{"Salt_Main", "Salt_Bottle", false, "vo_add_egg"}}) {
        SCOPED_TRACE(std::string(c.bottle) + " -> " + c.heard);
        world.scenes().load(game::scene::Pasta_Making_Ingrediants);
        player.frames(2);
        if (!c.own_prompt) find(c.bottle)->component<game::Bottle_Coll>()->Next_Prompt = {};
        std::size_t before = played().size();
        bring_in(c.group);
        park(c.bottle);
        player.advance(3.5);

        std::vector<std::string> voices;
        for (std::size_t i = before; i < played().size(); ++i)
            if (played()[i].clip.starts_with("vo_")) voices.push_back(played()[i].clip);
        EXPECT_EQ(voices, std::vector<std::string>{c.heard});
    }
}

// A hint comes at once: the hand hides while a finger is down and is back a moment after it is
// lifted, so a try that misses is shown the way again straight away, not after ten seconds.
TEST_F(Ingredients, TheHintHandComesBackAMomentAfterEachTouch) {
    player.advance(1);
    ASSERT_TRUE(shown("Hand_Peanut_Pointer"));

    engine::Vec2 empty_wall = player.world_to_screen({-4.5f, 0.5f, 0});
    for (int tap = 0; tap < 3; ++tap) {
        player.press_at(empty_wall);
        player.frames(1);
        EXPECT_FALSE(shown("Hand_Peanut_Pointer"));
        // Held down: no hand, however long.
        player.advance(3);
        EXPECT_FALSE(shown("Hand_Peanut_Pointer"));
        player.release();
        player.advance(0.5);
        EXPECT_FALSE(shown("Hand_Peanut_Pointer"));
        player.advance(0.5);
        EXPECT_TRUE(shown("Hand_Peanut_Pointer"));
    }

    // Once the jar waits over the bowl, the carrying hint is over and the tap hint comes within a second.
    park("Peanut_Bottle_Coll");
    player.advance(1);
    EXPECT_FALSE(shown("Hand_Peanut_Pointer"));
    EXPECT_TRUE(shown("Peanut_Bottle_Coll_Tap_Hint_Pointer"));
}

TEST_F(Ingredients, TheThirdEggShowsNoThirdBowlEntryAndBringsTheWater) {
    bring_in("Egg_Main_Plate");
    for (int egg = 1; egg <= 3; ++egg) {
        SCOPED_TRACE(egg);
        std::string name = "Egg_" + std::to_string(egg);
        EXPECT_TRUE(touchable(name));
        park(name);
        EXPECT_TRUE(shown("Egg_Anim_1"));
        player.advance(0.8);
        EXPECT_TRUE(shown("Hand_Egg_Btn"));
        player.tap("Egg_Btn");
        player.advance(1.5);
        EXPECT_EQ(controller().count, egg);
    }
    player.advance(1.0);
    EXPECT_TRUE(shown("Egg_In_Bowl_1"));
    EXPECT_TRUE(shown("Egg_In_Bowl_2"));
    EXPECT_FALSE(shown("Egg_In_Bowl_3"));
    EXPECT_EQ(find("Egg_Main_Plate")->transform().local_position().x, 10);
    EXPECT_EQ(find("Water_Main")->transform().local_position().x, 0);
    EXPECT_TRUE(shown("Hand_Water_Jug"));
    EXPECT_TRUE(played_clip("vo_add_water"));
}

TEST_F(Ingredients, HammeringOnTheCrackButtonCracksOneEgg) {
    bring_in("Egg_Main_Plate");
    park("Egg_1");
    player.advance(0.8);
    player.tap("Egg_Btn");
    player.tap("Egg_Btn");
    player.advance(1.5);
    EXPECT_EQ(controller().count, 1);
    EXPECT_TRUE(touchable("Egg_2"));
    EXPECT_FALSE(touchable("Egg_3"));

    // The next egg brings the button back for one more crack.
    park("Egg_2");
    player.advance(0.8);
    player.tap("Egg_Btn");
    player.advance(1.5);
    EXPECT_EQ(controller().count, 2);
}

TEST_F(Ingredients, TheCrackHintNeverPointsAtAButtonThatIsNotThere) {
    // A child taps where the button will be the moment the egg is over the bowl, then keeps
    // tapping: whenever the hint hand is up, the button it points at is up too.
    bring_in("Egg_Main_Plate");
    park("Egg_1");
    // Where the button stands, though it is not up yet.
    Vec3 at;
    for (auto& owned : world.objects())
        if (owned->name == "Egg_Btn") at = owned->transform().position();
    engine::Vec2 button = player.world_to_screen(at);
    for (int frame = 0; frame < 150; ++frame) {
        if (frame % 10 == 0) player.tap_at(button);
        player.frames(1);
        EXPECT_TRUE(!shown("Hand_Egg_Btn") || shown("Egg_Btn")) << "frame " << frame;
    }
    EXPECT_EQ(controller().count, 1);
    EXPECT_FALSE(shown("Hand_Egg_Btn"));
    EXPECT_TRUE(touchable("Egg_2"));
}

TEST_F(Ingredients, LiftingTheBeaterPausesTheBarAndPuttingItBackResumesIt) {
    ready_first_pass();
    player.drag_and_hold("Beater_Machine", beater_in());
    player.advance(1.0);
    float in_bowl = bar("First_Loading_Bar_Front");
    EXPECT_GT(in_bowl, 0.1f);
    EXPECT_TRUE(shown("Anim_1"));

    player.move_along(player.world_to_screen(beater_in()), player.world_to_screen(beater_out()), 5);
    float lifted = bar("First_Loading_Bar_Front");
    player.advance(1.5);
    EXPECT_EQ(bar("First_Loading_Bar_Front"), lifted);
    EXPECT_TRUE(shown("Anim_1"));

    player.move_along(player.world_to_screen(beater_out()), player.world_to_screen(beater_in()), 5);
    player.advance(1.0);
    EXPECT_GT(bar("First_Loading_Bar_Front"), lifted + 0.1f);
    player.release();
}

TEST_F(Ingredients, APassThatEndsWhileTheBeaterIsHeldSendsItAwayAndTheReleaseDoesNothing) {
    ready_first_pass();
    player.drag_and_hold("Beater_Machine", beater_in());
    player.advance(5.5);
    EXPECT_FALSE(find("Beater_Machine")->component<game::Drag_Generic_Pasta_Making_Ingrediant>());
    EXPECT_FALSE(shown("First_Loading_Panel"));
    EXPECT_FALSE(shown("All_Item_In_Bowl"));

    player.release();
    player.advance(0.5);
    Vec3 at = find("Beater_Machine")->transform().local_position();
    EXPECT_EQ(at.x, 10);
    EXPECT_EQ(at.y, 1.3f);
    // The second jug comes in, and its hint and prompt 1.1 s after the pass.
    EXPECT_EQ(find("Water_Main_2")->transform().local_position().x, 0);
    player.advance(1.0);
    EXPECT_TRUE(shown("Hand_Water_Jug_2"));
}

TEST_F(Ingredients, TheSecondBeaterObeysTheDefaultBoundsWhateverTheFirstHad) {
    auto first = controller().Beater_Machine->component<game::Drag_Generic_Pasta_Making_Ingrediant>();
    first->max_x = 5;
    first->min_y = -3;
    ready_first_pass();
    player.drag_and_hold("Beater_Machine", beater_in());
    player.advance(5.5);
    player.release();

    controller().start_step(&game::Donut_Making_2_Main_KX::Water_Fill_2);
    player.advance(6);
    EXPECT_EQ(game::GameManager::Instance().G_Beater_Anim, 1);
    EXPECT_TRUE(shown("Second_Loading_Panel"));
    auto second = find("Beater_Machine")->component<game::Drag_Generic_Pasta_Making_Ingrediant>();
    ASSERT_TRUE(second);
    player.drag_and_hold("Beater_Machine", Vec3{5, -3, 0});
    Vec3 held = find("Beater_Machine")->transform().position();
    EXPECT_EQ(held.x, 0.3f);
    EXPECT_EQ(held.y, -1.46f);
    player.release();
}

TEST_F(Ingredients, NextSkipsRollingOnlyForShapeSix) {
    for (int shape : {6, 1, 2, 3, 4, 5, 0, 7}) {
        SCOPED_TRACE(shape);
        trace.clear();
        game::GameManager::Instance().G_Pasta_Shape = shape;
        controller().Next_Btn_F();
        EXPECT_TRUE(traced(shape == 6 ? "load 4c_Pasta_making_Shape6" : "load 3_Pasta_Dough_Rolling"));
        EXPECT_FALSE(traced(shape == 6 ? "load 3_Pasta_Dough_Rolling" : "load 4c_Pasta_making_Shape6"));
    }
}

}  // namespace

namespace {

class IngredientsKit : public kitchen_test::KitchenTest {
protected:
    IngredientsKit() { load(game::scene::Pasta_Making_Ingrediants); }
    std::vector<std::string> voices() {
        std::vector<std::string> heard;
        for (auto& p : dynamic_cast<engine::SilentAudio&>(world.audio()).history())
            if (p.clip.starts_with("vo_")) heard.push_back(p.clip);
        return heard;
    }
};

// A child who missed what was asked presses the speech bubble and hears the last prompt again.
TEST_F(IngredientsKit, SayItAgainRepeatsTheLastPromptSpoken) {
    player.advance(4);
    player.tap("Say_It_Again_Btn");
    player.frames(1);
    EXPECT_EQ(voices(), (std::vector<std::string>{"vo_add_peanuts", "vo_add_peanuts"}));

    // After the milk, the sugar is asked for; that is what is said again, even mid-sentence.
    ASSERT_TRUE(controller().start_step(&game::Donut_Making_2_Main_KX::Milk_Fill));
    player.advance(5);
    player.tap("Say_It_Again_Btn");
    player.frames(1);
    std::vector<std::string> heard = voices();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[heard.size() - 2], "vo_add_sugar");
    EXPECT_EQ(heard.back(), "vo_add_sugar");
}

// The egg held over the bowl cracks with a tap on the egg as well as on its button, once.
TEST_F(IngredientsKit, ATapOnTheHeldEggCracksItLikeItsButton) {
    find("Egg_Main_Plate")->transform().set_local_position({0, 0, 0});
    player.frames(1);
    player.drag("Egg_1", "Bowl_Place");
    player.advance(1);
    ASSERT_TRUE(shown("Egg_Btn"));
    player.tap("Egg_Anim_1");
    // The button goes with the crack, so a second tap cracks nothing more.
    player.frames(1);
    player.tap("Egg_Anim_1");
    player.advance(1.5);
    EXPECT_EQ(controller().count, 1);
    EXPECT_FALSE(shown("Egg_Anim_1"));
}

}  // namespace
