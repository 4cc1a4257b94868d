/*
 * Checks how an item dragged onto its receiver parks or pours, and how a lean of the device or a
 * tap sets off the pour of a parked one. Where a controller takes part it is Fake_Controller,
 * which notes the sequences it accepts in started; its till_check says whether a parked item may
 * still turn. Items meet through 1 x 1 trigger boxes reported at the end of a frame, and some
 * receivers then wait 0.01 s, less than one frame of 1/60 s. The carrying helpers therefore run
 * two more frames before they let go.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/animation.h"
#include "fixture.h"
#include "game/interaction/drag_variants.h"
#include "game/kitchens/boiling/jug.h"
#include "game/kitchens/boiling/receivers.h"
#include "game/kitchens/sauce_on_pasta/sauce_pours.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/pour_in_place.h"
#include "game/kitchens/ingredients/bottle_coll.h"
#include "game/interaction/scale_and_animate.h"
#include "game/interaction/snap_and_tilt.h"
#include "game/interaction/tilt_to_pour.h"
#include "game/kitchens/ingredients/jug_and_tilt.h"

using namespace engine;
using namespace fixture;

TEST(TiltRule, OnlyALeftLeanOfAFifthOfGravityCounts) {
    struct Case {
        float a, t;
    };
    // The result is 0 down to just short of -0.2, jumps to 1 there, and then grows by 1 for every
    // further 0.15 of lean. For -1.0 that is 1 + 0.8 / 0.15 = 6.3333.
    const Case cases[] = {
        {0.5f, 0},   {0.2f, 0},     {0, 0},         {-0.04f, 0},      {-0.1f, 0},
        {-0.19f, 0}, {-0.2f, 1.0f}, {-0.35f, 2.0f}, {-1.0f, 6.3333f},
    };
    for (Case c : cases) EXPECT_NEAR(game::Tilt_Value(c.a), c.t, 1e-3) << c.a;
}

namespace {

// The ingredients scene's water jug over the bowl, with its hint, its tilt hint and the controller.
struct Jug_Scene {
    Kitchen k;
    LogCapture log;
    Ref<Fake_Controller> controller;
    Ref<GameObject> bowl, plate, jug, hand, till_indication;
    Ref<game::Col_Jug_water> receiver;
    Ref<game::Till_Script_Donut_Making_KX> tilt;

    // The name serves as both the object's name and the receiver's Game_Object, and it decides
    // which sequence is asked for: jug_All_Items leads to Water_Fill, jug_All_Items_2 to
    // Water_Fill_2.
    explicit Jug_Scene(const char* jug_name = "jug_All_Items") {
        controller = k.plain("Donut_Making_2_Main_KX")->add_component<Fake_Controller>();
        bowl = k.item("Bowl", {2, 0, 0});
        plate = k.item("Plate", {-2, 0, 0});
        hand = k.plain("Hand_Jug");
        till_indication = k.plain("Till_Indication", false);
        jug = k.item(jug_name, {0, -2, 0});
        jug->add_component<game::Drag_Item_Donut_Making_2_KX>();
        receiver = jug->add_component<game::Col_Jug_water>();
        receiver->Game_Object = jug_name;
        receiver->Col_Game_Object = "Bowl";
        receiver->Hand = hand;
        receiver->till_indication = till_indication;
        // The parking place lies up and to the left of the bowl's centre at (2, 0), so tests that
        // tap the parked jug have to aim here and not at the bowl.
        receiver->x_pos = 1.5f;
        receiver->y_pos = 0.8f;
        tilt = jug->add_component<game::Till_Script_Donut_Making_KX>();
        // Switched off until the snap turns it on; a jug still on the table must not react to a
        // lean.
        tilt->set_enabled(false);
        // The fake's pour removes the tilt component from this item. Left unset, the pour would
        // still run but the jug would keep its tilt component.
        controller->tilted_item = jug;
        k.frames(1);
    }
    // Carries the jug onto the bowl and lets go.
    void snap() {
        k.press_at({0, -2, 0});
        k.move_along({0, -2, 0}, {2, 0, 0}, 6);
        // The jug is still held during these frames, so the trigger report and the short wait are
        // over before the release, which would send an unparked jug back to its start.
        k.frames(2);
        k.release();
    }
    float turn() const { return jug->transform().local_euler().z; }
};

}  // namespace

TEST(SnapAndTilt, TheJugParksOverTheBowlAndWaits) {
    Jug_Scene s;
    s.snap();
    EXPECT_EQ(s.jug->component<game::Drag_Item_Donut_Making_2_KX>(), nullptr);
    EXPECT_EQ(s.jug->transform().local_position(), (Vec3{1.5f, 0.8f, 0}));
    EXPECT_FALSE(s.hand->active_self());
    EXPECT_TRUE(s.till_indication->active_self());
    EXPECT_TRUE(s.tilt->enabled());
    EXPECT_TRUE(s.controller->till_check);
    // down_btn marks that a tap will now pour. It is set by the snap and cleared by that tap, so
    // it has to be true here while started is still empty.
    EXPECT_TRUE(s.receiver->down_btn);
    EXPECT_TRUE(s.controller->started.empty());
}

// Carried over the wrong object, the jug starts a sequence that ends at once: nothing shows.
TEST(SnapAndTilt, AWrongPairEndsSilently) {
    Jug_Scene s;
    s.k.press_at({0, -2, 0});
    s.k.move_along({0, -2, 0}, {-2, 0, 0}, 6);
    // These checks come before the release because the jug is still over the plate, where a wrong
    // match would show. Letting go then takes it back to (0, -2, 0).
    s.k.frames(3);
    EXPECT_NE(s.jug->component<game::Drag_Item_Donut_Making_2_KX>(), nullptr);
    EXPECT_FALSE(s.controller->till_check);
    EXPECT_FALSE(s.till_indication->active_self());
    EXPECT_TRUE(s.hand->active_self());
    s.k.release();
    EXPECT_EQ(s.jug->transform().position(), (Vec3{0, -2, 0}));
    EXPECT_FALSE(s.receiver->down_btn);
}

// A weak lean, or a lean the wrong way, never turns the jug; a full one turns it 2 degrees a frame.
TEST(SnapAndTilt, TiltTurnsTheParkedJugAndPoursPastItsThreshold) {
    // Each value gets a new scene, so no turn carries over from one to the next. Over 120 frames
    // (2 s) even a tiny turn per frame would add up and be seen.
    for (float weak : {0.6f, 0.15f, -0.15f, -0.19f}) {
        Jug_Scene s;
        s.snap();
        s.k.tilt(weak);
        s.k.frames(120);
        EXPECT_FLOAT_EQ(s.turn(), 0) << weak;
        EXPECT_TRUE(s.controller->started.empty()) << weak;
    }

    Jug_Scene s;
    s.snap();
    s.k.tilt(-0.2f);
    // Seven frames at 2 degrees make 14 and nothing pours; the eighth makes 16 and Water_Fill
    // starts. The jug's threshold thus lies between the two, and a change to either the speed or
    // the threshold can break this pair of checks.
    s.k.frames(7);
    EXPECT_NEAR(s.turn(), 14, 1e-3);
    EXPECT_TRUE(s.controller->started.empty());
    s.k.frames(1);
    EXPECT_NEAR(s.turn(), 16, 1e-3);
    EXPECT_EQ(s.controller->started, (std::vector<std::string>{"Water_Fill"}));
    EXPECT_FALSE(s.jug->component<BoxCollider>()->enabled());
    // The pour took the tilt away: leaning on does nothing more.
    s.k.frames(60);
    EXPECT_NEAR(s.turn(), 16, 1e-3);
    EXPECT_EQ(s.controller->started.size(), 1u);
}

// After the snap a tap pours at once; a later tilt or tap does nothing more.
TEST(SnapAndTilt, ATapPoursOnceAndALaterTiltDoesNothing) {
    Jug_Scene s("jug_All_Items_2");
    s.snap();
    s.k.tap_at({1.5f, 0.8f, 0});
    EXPECT_EQ(s.controller->started, (std::vector<std::string>{"Water_Fill_2"}));
    EXPECT_FALSE(s.receiver->down_btn);
    EXPECT_FALSE(s.jug->component<BoxCollider>()->enabled());
    // The fake clears till_check 0.01 s after the pour starts, so it needs a later frame to do it.
    s.k.frames(2);
    EXPECT_FALSE(s.controller->till_check);

    // The strongest lean in these tests and a second tap on the same spot: with till_check
    // cleared, the tilt component removed and the collider off, neither may start another
    // sequence.
    s.k.tilt(-1);
    s.k.frames(60);
    s.k.tap_at({1.5f, 0.8f, 0});
    EXPECT_FLOAT_EQ(s.turn(), 0);
    EXPECT_EQ(s.controller->started.size(), 1u);
}

// Each parked item pours at its own angle; some only ever pour on a tap.
TEST(TiltToPour, ThresholdsByItemName) {
    struct Case {
        const char* item;
        int frames_to_pour;  // 0: never by tilt
        const char* sequence;
    };
    // The jug's 8 frames agree with the test above, 8 x 2 = 16 degrees. At the same speed the 15
    // frames of the milk and the sugar would come to 30 degrees.
    const Case cases[] = {
        {"milk_pack", 15, "Milk_Fill"},     {"Sugar_coll", 15, "Sugar_Fill"}, {"Flour_Box_Coll", 8, "Flour_Box_Fill"},
        {"jug_All_Items", 8, "Water_Fill"}, {"Flour_Spoon_Coll", 0, ""},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.item);
        Kitchen k;
        auto controller = k.plain("Controller")->add_component<Fake_Controller>();
        // No snap happens here, so the test itself gives the permission to turn that parking would
        // give.
        controller->till_check = true;
        auto item = k.item(c.item, {0, 0, 0});
        item->add_component<game::Till_Script_Donut_Making_KX>();
        k.tilt(-0.2f);
        k.frames(1);  // the item starts; the frame's update already turns it
        int poured_at = 0;
        // Stops at the first pour. If none comes within 40 frames poured_at stays 0, the same
        // value the table uses for an item that does not pour by tilt.
        for (int f = 2; f <= 40 && !poured_at; ++f) {
            k.frames(1);
            if (!controller->started.empty()) poured_at = f;
        }
        EXPECT_EQ(poured_at, c.frames_to_pour);
        if (c.frames_to_pour) {
            EXPECT_EQ(controller->started, (std::vector<std::string>{c.sequence}));
        }
    }
}

// No till_check, no turning: another item may be parked, or the pour has begun.
TEST(TiltToPour, NothingTurnsWithoutTillCheck) {
    Kitchen k;
    auto controller = k.plain("Controller")->add_component<Fake_Controller>();
    auto item = k.item("milk_pack", {0, 0, 0});
    item->add_component<game::Till_Script_Donut_Making_KX>();
    // The table above has this item pouring after 15 frames at a lean of -0.2. A full lean for
    // twice as long would surely turn it, so the zero angle comes down to till_check being false.
    k.tilt(-1);
    k.frames(30);
    EXPECT_FLOAT_EQ(item->transform().local_euler().z, 0);
}

namespace {

// Sets up what the bottles' receivers reach through the controller: the salt layer with its
// animator, the oil drops and the voice. The layer and the drops start hidden so that a test can
// see them come on.
struct Bottle_Scene {
    Kitchen k;
    LogCapture log;
    Ref<Fake_Controller> controller;
    Ref<GameObject> pot;

    Bottle_Scene() {
        controller = k.plain("Controller")->add_component<Fake_Controller>();
        controller->Salt_Layer_In_Pan = k.plain("Salt_Layer_In_Pan", false);
        auto layer = controller->Salt_Layer_In_Pan->add_component<Animator>();
        // One clip serves all three states, as the tests look at the state's name and not at what
        // it animates.
        auto clip = std::make_shared<AnimationClip>();
        layer->states = {{"idle", clip}, {"first", clip}, {"second", clip}};
        layer->transitions = {{"", "1st_anim", "first"}, {"", "2nd_anim", "second"}};
        controller->Oil_Drops = k.plain("Oil_Drops", false);
        controller->v_add_egg = controller->game_object().add_component<AudioSource>();
        controller->v_add_egg->clip = "add_egg";
        k.audio.set_clip_length("add_egg", 3);
        pot = k.item("Pot", {2, 0, 0});
    }

    struct Bottle {
        Ref<GameObject> item, anim, indication, next, next_indication, sound;
    };
    // Builds a bottle with the receiver type R and everything it shows or hides. Pass out when a
    // test has to set fields that not every receiver has, such as V_O.
    template <class R>
    Bottle bottle(const std::string& name, Vec3 at, Ref<R>* out = nullptr) {
        Bottle b;
        b.anim = k.plain(name + "_Anim", false);
        b.indication = k.plain(name + "_Hand");
        b.next = k.plain(name + "_Next");
        // The camera sees 6.4 units to each side of the centre, so the next utensil waits out of
        // view at x = 10 until the pour brings it to the origin.
        b.next->transform().set_local_position({10, 0, 0});
        b.next_indication = k.plain(name + "_Next_Hand", false);
        b.sound = k.plain(name + "_Sound", false);
        b.item = k.item(name, at);
        b.item->add_component<game::Drag_Item_Boiling_Pasta>();
        auto r = b.item->add_component<R>();
        r->Game_Object = name;
        r->Col_Game_Object = "Pot";
        r->Active_Anim = b.anim;
        r->Current_Indication = b.indication;
        r->Next_item = b.next;
        r->Next_Indication = b.next_indication;
        r->Sound_S = b.sound;
        if (out) *out = r;
        return b;
    }
    void carry(Vec3 from, Vec3 to) {
        k.press_at(from);
        k.move_along(from, to, 6);
        k.frames(2);
        k.release();
    }
};

}  // namespace

TEST(PourInPlace, BottlePoursInPlaceAndBringsTheNextUtensil) {
    Bottle_Scene s;
    auto b = s.bottle<game::Bottle_Coll>("Sugar_Bottle", {0, -2, 0});
    s.k.frames(1);

    s.carry({0, -2, 0}, {2, 0, 0});
    EXPECT_FALSE(b.indication->active_self());
    EXPECT_FALSE(b.item->component<BoxCollider>()->enabled());
    EXPECT_EQ(b.item->transform().local_scale(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(b.anim->active_self());
    EXPECT_TRUE(b.sound->active_self());
    // The draggable stays: the bottle goes back to its start, but unseen.
    EXPECT_NE(b.item->component<game::Drag_Item_Boiling_Pasta>(), nullptr);

    // The pour ends in steps. By 2.6 s the sound is off but the next hand is still hidden; by 3.0
    // s the utensil and its hand are there. The voice lasts 3 s and is still playing, so it cannot
    // have begun with the pour.
    s.k.advance(2.6);
    EXPECT_FALSE(b.sound->active_self());
    EXPECT_FALSE(b.next_indication->active_self());
    s.k.advance(0.4);
    EXPECT_EQ(b.next->transform().local_position(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(b.next_indication->active_self());
    EXPECT_TRUE(s.controller->v_add_egg->is_playing());
}

TEST(PourInPlace, AWrongPairEndsSilently) {
    Bottle_Scene s;
    auto b = s.bottle<game::Bottle_Coll>("Sugar_Bottle", {0, -2, 0});
    s.k.item("Spoon", {-2, 0, 0});
    s.k.frames(1);
    s.carry({0, -2, 0}, {-2, 0, 0});
    // As long as a full pour takes, so that a late step of a sequence started by mistake would be
    // seen too.
    s.k.advance(3);
    EXPECT_TRUE(b.item->component<BoxCollider>()->enabled());
    EXPECT_FALSE(b.anim->active_self());
    EXPECT_TRUE(b.indication->active_self());
    EXPECT_EQ(b.item->transform().position(), (Vec3{0, -2, 0}));
}

// Whichever bottle goes in first plays the salt layer; the second pour brings the boil.
TEST(PourInPlace, SaltCounterDecidesByCountNotBottle) {
    for (bool oil_first : {false, true}) {
        SCOPED_TRACE(oil_first ? "oil first" : "salt first");
        // The counter is static, so it is spoiled before the scene is built. It reads 1 after the
        // first pour, which shows that the new scene starts it from zero again.
        game::Salt_Bottle_Coll::count = 7;  // left over from an earlier visit
        Bottle_Scene s;
        Ref<game::Salt_Bottle_Coll> salt_r, oil_r;
        auto salt = s.bottle<game::Salt_Bottle_Coll>("Salt_Bottle", {0, -2, 0}, &salt_r);
        auto oil = s.bottle<game::Salt_Bottle_Coll>("Oil_Bottle", {-2, -2, 0}, &oil_r);
        auto voice = salt.item->add_component<AudioSource>();
        voice->clip = "v_salt";
        s.k.audio.set_clip_length("v_salt", 2);
        salt_r->V_O = voice;
        oil_r->V_O = voice;
        s.k.frames(1);

        auto* first = oil_first ? &oil : &salt;
        auto* second = oil_first ? &salt : &oil;
        auto& layer = s.controller->Salt_Layer_In_Pan;
        // Carried from wherever the bottle stands, (0, -2) for salt or (-2, -2) for oil, so the
        // same steps serve both orders.
        s.carry(first->item->transform().position(), {2, 0, 0});
        EXPECT_EQ(game::Salt_Bottle_Coll::count, 1);
        EXPECT_TRUE(layer->active_self());
        s.k.advance(3);
        // After the first pour the layer has reached its second state, while the drops and the
        // boil must wait, even if the oil was the bottle that went in.
        EXPECT_EQ(layer->component<Animator>()->current_state(), "second");
        EXPECT_FALSE(s.controller->Oil_Drops->active_self());
        EXPECT_TRUE(s.controller->started.empty());
        EXPECT_EQ(s.k.audio.history().back().clip, "v_salt");

        s.carry(second->item->transform().position(), {2, 0, 0});
        EXPECT_EQ(game::Salt_Bottle_Coll::count, 2);
        s.k.advance(2.6);
        EXPECT_TRUE(s.controller->Oil_Drops->active_self());
        s.k.advance(0.4);
        EXPECT_EQ(s.controller->started, (std::vector<std::string>{"After_Oil_Function"}));
    }
}

namespace {

// A plate that tips its pasta into the pot: the smallest member of the scale-and-animate family.
struct Plate_Receiver : game::Scale_And_Animate_Receiver {
    Ref<GameObject> Anim_Plate;
    int played = 0;
    Sequence Play(Ref<GameObject>) override {
        // Counted before the first co_await, so played rises as soon as the sequence begins and
        // not when it ends.
        ++played;
        Switch_Off_Item();
        Anim_Plate->set_active(true);
        co_await wait(1);
        Anim_Plate->set_active(false);
    }
};

}  // namespace

TEST(ScaleAndAnimate, PlaysOnlyForTheNamedPairAfterAShortWait) {
    Kitchen k;
    k.item("Pot", {2, 0, 0});
    k.item("Spoon", {-2, 0, 0});
    auto anim = k.plain("Anim_Plate", false);
    auto plate = k.item("Plate", {0, -2, 0});
    plate->add_component<game::Drag_Item_Boiling_Pasta>();
    auto r = plate->add_component<Plate_Receiver>();
    r->Game_Object = "Plate";
    r->Col_Game_Object = "Pot";
    r->Anim_Plate = anim;
    k.frames(1);

    k.press_at({0, -2, 0});
    k.move_along({0, -2, 0}, {-2, 0, 0}, 4);
    k.frames(2);
    EXPECT_EQ(r->played, 0);
    // Each step is 4 / 6 = 0.667 units. The fifth brings the plate to x = 1.333, less than one box
    // width from the pot at 2, so they touch; the sixth gives the 0.01 s wait its frame. That is
    // why Play has run without further frames.
    k.move_along({-2, 0, 0}, {2, 0, 0}, 6);
    EXPECT_EQ(r->played, 1);
    EXPECT_FALSE(plate->component<BoxCollider>()->enabled());
    EXPECT_EQ(plate->transform().local_scale(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(anim->active_self());
    k.release();
    k.advance(1.1);
    EXPECT_FALSE(anim->active_self());
    EXPECT_EQ(r->played, 1);
}

namespace {

// The pan of the sauce pour: its timeline starts with the touch itself.
struct Pan_Receiver : game::Scale_And_Animate_Receiver {
    Pan_Receiver() : Scale_And_Animate_Receiver(Name_Check::Check_Then_Wait_On_Failure) {}
    int played = 0;
    Sequence Play(Ref<GameObject>) override {
        ++played;
        Switch_Off_Item();
        // There is nothing to wait for, but this keyword is what makes the function a coroutine;
        // without it a Sequence would have to be returned by hand.
        co_return;
    }
};

// Counts the frames from the arrival on the target to the start of Play, or gives -1 if it has not
// started within 30 frames, half a second.
template <class R>
int frames_until_played(bool right_pair) {
    Kitchen k;
    k.item("Bowl", {2, 0, 0});
    k.item("Spoon", {-2, 0, 0});
    auto pan = k.item("Pan", {0, -2, 0});
    pan->add_component<game::Drag_Item_Sauce_Add_in_bowl>()->Hand = k.plain("Hand");
    auto r = pan->add_component<R>();
    r->Game_Object = "Pan";
    r->Col_Game_Object = "Bowl";
    // Decided at compile time because Pan_Receiver has no Anim_Plate; an ordinary if would not
    // compile for it.
    if constexpr (std::is_same_v<R, Plate_Receiver>) r->Anim_Plate = k.plain("Anim_Plate", false);
    k.frames(1);

    k.press_at({0, -2, 0});
    // Straight onto the target in one frame: its trigger report comes at the end of that frame.
    k.move_to(right_pair ? Vec3{2, 0, 0} : Vec3{-2, 0, 0});
    for (int f = 0; f < 30; ++f) {
        // Looked at before another frame runs, so 0 means that Play began within the very frame
        // that moved the pan onto the target.
        if (r->played) return f;
        k.frames(1);
    }
    return -1;
}

}  // namespace

// Most members look at the pair 0.01 s after the touch; the sauce pours at the touch itself.
TEST(ScaleAndAnimate, NameCheckBeforeOrAfterTheShortWait) {
    // The wait of 0.01 s is shorter than a frame (0.0167 s), so it ends in the next one and gives
    // 1. Without the wait the count is 0. A wrong pair gives -1 in both modes.
    EXPECT_EQ(frames_until_played<Plate_Receiver>(true), 1);
    EXPECT_EQ(frames_until_played<Pan_Receiver>(true), 0);
    EXPECT_EQ(frames_until_played<Plate_Receiver>(false), -1);
    EXPECT_EQ(frames_until_played<Pan_Receiver>(false), -1);
}

// A parked item that a tap pours too shows a hand tapping it beside the tilt card, at once; it
// goes with the tap, or with the card when a tilt pours. An item that only a tilt pours shows
// the card alone.
TEST(SnapAndTilt, BesideTheTiltCardAHandTapsAnItemThatATapPours) {
    struct Case {
        const char* item;
        bool tapped;
        bool has_hand;
    };
    for (Case c : {Case{"jug_All_Items_2", true, true}, Case{"jug_All_Items_2", false, true},
                   Case{"Tilt_Only_Jug", false, false}}) {
        SCOPED_TRACE(std::string(c.item) + (c.tapped ? " tapped" : " tilted"));
        Kitchen k;
        LogCapture log;
        auto controller = k.plain("Donut_Making_2_Main_KX")->add_component<Fake_Controller>();
        k.item("Bowl", {2, 0, 0});
        auto hand = k.plain("Hand_Jug");
        auto card = k.plain("Tilt_Card", false);
        auto jug = k.item(c.item, {0, -2, 0});
        jug->add_component<game::Drag_Item_Donut_Making_2_KX>();
        // The helper does the wiring that Jug_Scene does by hand, and adds Tap_Hand for an item
        // that a tap can pour.
        auto receiver = game::scenes::kit::parks<game::Col_Jug_water, game::Till_Script_Donut_Making_KX>(
            jug, {.place = "Bowl", .hand = hand, .till_indication = card, .x = 1.5f, .y = 0.8f});
        controller->tilted_item = jug;
        k.frames(1);
        ASSERT_EQ(static_cast<bool>(receiver->Tap_Hand), c.has_hand);
        if (!c.has_hand) continue;
        auto pointer = receiver->Tap_Hand->transform().find_child(std::string(c.item) + "_Tap_Hint_Pointer");
        ASSERT_NE(pointer, nullptr);
        // Asks for active_in_hierarchy because the pointer hangs under Tap_Hand: it can be
        // switched on itself and still be hidden by its parent.
        EXPECT_FALSE(pointer->active_in_hierarchy());

        k.press_at({0, -2, 0});
        k.move_along({0, -2, 0}, {2, 0, 0}, 6);
        k.frames(2);
        k.release();
        k.advance(1.0);
        EXPECT_TRUE(card->active_self());
        EXPECT_TRUE(pointer->active_in_hierarchy());
        // The two ways the hand can go. A tap has to start the sequence as well; for the tilt, the
        // card is put away directly, with no lean, so the hand must follow the card.
        if (c.tapped) {
            k.tap_at({1.5f, 0.8f, 0});
            EXPECT_EQ(controller->started, (std::vector<std::string>{"Water_Fill_2"}));
        } else {
            // The pour the tilt starts puts the card away.
            card->set_active(false);
        }
        // Longer than the second it was given to appear, so a hand that came back after hiding
        // would be caught.
        k.advance(1.5);
        EXPECT_FALSE(pointer->active_in_hierarchy());
    }
}
