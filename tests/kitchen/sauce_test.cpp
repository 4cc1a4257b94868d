/*
 * Plays the sauce-making scene with simulated taps, drags, tilts and game time, and checks the
 * state each step leaves behind. The full chain runs stove, oil, onion, tomato, salt, soy sauce,
 * spoon and at last the Next button, each step making the following one available. A test that
 * starts midway slides the group it needs into place by hand instead of playing the earlier steps.
 * Several waits end just short of an event and then just past it, so changing a delay in the scene
 * can break more than one test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/interaction/knob_press.h"
#include "game/kitchens/sauce/bottles.h"
#include "game/kitchens/sauce/controller.h"
#include "kitchen/kitchen_fixture.h"

namespace {

using engine::Vec3;

class Sauce : public kitchen_test::KitchenTest {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts from a freshly
    // loaded scene.
    Sauce() { load("7_Sauce_Making"); }

    game::Sacuce_Making_Main& sauce() { return game::Sacuce_Making_Main::_inst.get(); }
    // Slides a waiting group straight in, as its step's predecessor would.
    void bring_in(std::string_view group) {
        // The local origin is where a group stands once it has arrived; the tests expect this same
        // position of groups that slid in by themselves.
        find(group)->transform().set_local_position({0, 0, 0});
        player.frames(1);
    }
    void to_pan(std::string_view item) {
        player.drag(item, "Pan_Place");
        player.frames(2);
    }
    // The wait outlasts the delay between the tap and the oil bottle becoming touchable, so
    // callers can drag the oil at once.
    void light_stove() {
        player.tap("Stove_Btn");
        player.advance(2.1);
    }
    // Reads only the collider's flag: a group still waiting off to the side may count as
    // touchable.
    bool touchable(std::string_view item) { return find(item)->component<engine::BoxCollider>()->enabled(); }
    float turn(std::string_view item) { return find(item)->transform().local_euler().z; }
    // 300 is the button's waiting position and -620 the one it slides to when the scene is
    // finished.
    float next_x() { return find("Next_Btn")->component<engine::RectTransform>()->anchored_position.x; }
};

TEST_F(Sauce, TheOilBottleWaitsForTheStove) {
    Vec3 waiting = find("Oil_Coll")->transform().position();
    EXPECT_FALSE(touchable("Oil_Coll"));
    to_pan("Oil_Coll");
    // The drag must have no effect at all: the bottle has not moved and no pour is waiting for a
    // tilt.
    EXPECT_EQ(find("Oil_Coll")->transform().position(), waiting);
    EXPECT_FALSE(sauce().till_check);
    EXPECT_FALSE(shown("Oil_Hand"));

    player.tap("Stove_Btn");
    EXPECT_FALSE(shown("Stove_Hand_Btn_Pointer"));
    player.frames(2);
    EXPECT_TRUE(shown("Fire"));
    EXPECT_FALSE(touchable("Oil_Coll")) << "the oil comes once the flame has burnt a while";
    player.advance(2.1);
    EXPECT_TRUE(shown("Smoke_Particle"));
    EXPECT_TRUE(shown("Oil_Hand"));
    EXPECT_TRUE(touchable("Oil_Coll"));

    to_pan("Oil_Coll");
    // The flag is up while a bottle parked over the pan waits for a tilt or a tap, and drops once
    // the pour starts.
    EXPECT_TRUE(sauce().till_check);
    EXPECT_TRUE(shown("Till_Indication"));
}

TEST_F(Sauce, TheKnobLightsTheStoveOnce) {
    light_stove();
    EXPECT_FALSE(find("Stove_Btn")->component<game::Knob_Press>()->enabled());
    EXPECT_EQ(turn("Stove_Btn"), 90);
    // A second press turns nothing back and shows no hint again.
    player.tap("Stove_Btn");
    player.advance(2.1);
    EXPECT_EQ(turn("Stove_Btn"), 90);
    EXPECT_TRUE(shown("Fire"));
    EXPECT_FALSE(shown("Stove_Hand_Btn"));
}

TEST_F(Sauce, ATapOnTheParkedSoyBottlePoursItAndALaterTiltDoesNothing) {
    bring_in("Soya_Main");
    to_pan("Soya_Bottle_Coll");
    ASSERT_TRUE(sauce().till_check);

    player.tap("Soya_Bottle_Coll");
    // Checked before any frame runs: the tap itself must switch the touch area off, or a second
    // tap could reach the bottle.
    EXPECT_FALSE(touchable("Soya_Bottle_Coll"));
    player.frames(2);
    EXPECT_FALSE(sauce().till_check);
    EXPECT_FALSE(shown("Till_Indication"));
    EXPECT_FALSE(find("Soya_Bottle_Coll")->component<game::Till_Script_Sauce_Making>());

    // Leaning the device while it pours turns it no further than the pour does.
    player.tilt(-0.8f);
    player.advance(0.5);
    EXPECT_EQ(turn("Soya_Bottle_Coll"), 100);
    EXPECT_TRUE(shown("Soya_Particle"));
    player.advance(2.6);
    player.tilt(0);
    // About 3.1 seconds into the pour (0.5 + 2.6) the layer has its full height; 2.1 seconds later
    // the bottle is upright and back at the side.
    EXPECT_EQ(find("Soya_in_Pan")->transform().local_scale().y, 1);
    player.advance(2.1);
    EXPECT_EQ(turn("Soya_Bottle_Coll"), 0);
    EXPECT_EQ(find("Soya_Bottle_Coll")->transform().local_position().x, 10);
}

TEST_F(Sauce, ATiltPastFifteenDegreesPoursTheOilAndBringsTheOnion) {
    light_stove();
    to_pan("Oil_Coll");
    player.tilt(-0.5f);
    player.frames(8);
    // The lean lasts only eight frames, yet the layer still fills below: once begun, the pour
    // needs no further tilt.
    player.tilt(0);
    EXPECT_FALSE(touchable("Oil_Coll"));
    player.frames(2);
    EXPECT_FALSE(sauce().till_check);
    player.advance(5.2);
    EXPECT_EQ(find("Oil_in_Pan")->transform().local_scale().y, 1);
    EXPECT_TRUE(shown("Oil_Particle_Bubble"));
    EXPECT_FALSE(shown("Hand_Plate"));
    player.advance(3.2);
    EXPECT_EQ(find("Onion_Plate")->transform().local_position(), Vec3(0, 0, 0));
    EXPECT_TRUE(shown("Hand_Plate"));
}

// The steps share one scene and their order matters: only the onion is brought in by hand, and
// each later item is there because the step before it succeeded.
TEST_F(Sauce, ThePlatesAndTheSaltBringOneAnotherInTurn) {
    struct Step {
        const char* item;
        const char* left_in_pan;
        const char* next_group;
        const char* next_hand;
    };
    bring_in("Onion_Plate");
    for (Step s : {Step{"Onion_Plate_Coll", "Onion_In_Pan", "Tomato_Plate", "Hand_Tomato_Plate"},
                   Step{"Tomato_Plate_Coll", "Tomato_In_Pan", "Salt_Main", "Hand_Salt"},
                   Step{"Salt_Bottle_Sauce", "Salt_Layer_In_Pan", "Soya_Main", "Hand_Soya"}}) {
        SCOPED_TRACE(s.item);
        // Proves the next group is still away before the drop, so its arrival afterwards is this
        // step's doing.
        EXPECT_NE(find(s.next_group)->transform().local_position().x, 0);
        to_pan(s.item);
        EXPECT_FALSE(touchable(s.item));
        player.advance(2.8);
        EXPECT_TRUE(shown(s.left_in_pan));
        EXPECT_EQ(find(s.next_group)->transform().local_position(), Vec3(0, 0, 0));
        EXPECT_TRUE(shown(s.next_hand));
    }
    // The salt fell in with the pour and melts once the bottle has gone.
    EXPECT_EQ(find("Salt_Layer_In_Pan")->component<engine::Animator>()->current_state(), "Melting");
}

TEST_F(Sauce, TheSpoonComesOnlyAfterTheSoySauceAndNextOnlyAfterStirring) {
    EXPECT_EQ(find("Spoon_Main")->transform().local_position().x, 10);
    bring_in("Soya_Main");
    to_pan("Soya_Bottle_Coll");
    player.tap("Soya_Bottle_Coll");
    player.advance(5.0);
    // At 5.0 seconds the spoon has not arrived; 0.6 seconds later it has, and only then does its
    // hand show.
    EXPECT_NE(find("Spoon_Main")->transform().local_position().x, 0);
    EXPECT_FALSE(shown("Hand_Spoon"));
    player.advance(0.6);
    EXPECT_EQ(find("Spoon_Main")->transform().local_position(), Vec3(0, 0, 0));
    EXPECT_TRUE(shown("Hand_Spoon"));

    to_pan("Spoon_Sauce");
    EXPECT_TRUE(shown("Anim_Spoon"));
    EXPECT_FALSE(shown("Hand_Spoon"));
    // Twelve seconds of stirring from the touch: the sauce forms out of what is in the pan.
    player.advance(11.5);
    EXPECT_EQ(next_x(), 300) << "Next waits until the sauce has formed";
    EXPECT_TRUE(shown("Anim_Souce_in_Pane"));
    EXPECT_FALSE(shown("Item_In_Pan"));
    EXPECT_FALSE(shown("Oil_Particle_Bubble"));
    EXPECT_FALSE(shown("Anim_Sauce_2"));
    player.advance(2.2);
    EXPECT_TRUE(shown("Anim_Sauce_2"));
    EXPECT_EQ(next_x(), -620);

    player.tap("Next_Btn");
    player.frames(2);
    EXPECT_TRUE(traced("load 8_Sauce_On_Pasta"));
}

}  // namespace
