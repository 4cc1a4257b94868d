/*
 * Drives the hints, button guards, pop-ups and the bin and exit colliders through whole engine
 * frames and checks what shows and what can be touched. Each test builds its own Kitchen, so its
 * world is new, but Wating_for_hint_script::popup_value is static and passes from one test to the
 * next; a test that raises it has to bring it back to 0. Time is counted in frames of 1/60 s:
 * advance(6) runs 360 of them, and a tap costs two, one for the press and one for the release.
 * Time checks often come in pairs, just before and just after a change is due.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "game/core/sound_halper.h"
#include "game/interaction/hint_and_guards.h"
#include "game/interaction/hint_at_once.h"
#include "game/kitchens/order/pop_ups.h"
#include "game/interaction/trash_colliders.h"

using namespace engine;
using namespace fixture;

namespace {

// The hand starts hidden and popup_value starts at 1, so a test that reads 0 after construction
// knows the script cleared it. The frame at the end gives the script time to do so.
struct Hint_Scene {
    Kitchen k;
    Ref<GameObject> hand;
    Hint_Scene() {
        hand = k.plain("Hint_Hand", false);
        game::Wating_for_hint_script::popup_value = 1;  // left over from another scene
        k.plain("Hint")->add_component<game::Wating_for_hint_script>()->hint_hand = hand;
        k.frames(1);
    }
    // A tap somewhere on the table.
    void tap() { k.tap_at({5, 3, 0}); }
};

}  // namespace

// A child who keeps tapping never sees the idle hint; ten seconds after the last tap it shows.
TEST(IdleHint, ShowsTenSecondsAfterTheLastReleaseAndHidesAtThePress) {
    Hint_Scene s;
    EXPECT_EQ(game::Wating_for_hint_script::popup_value, 0);
    // Eight rounds of two tap frames and 360 idle ones last about 48 s, yet no gap reaches ten
    // seconds. If a tap failed to restart the countdown, the hand would show in the second round.
    for (int i = 0; i < 8; ++i) {
        s.tap();
        s.k.advance(6);
        EXPECT_FALSE(s.hand->active_self()) << i;
    }
    // The last round already left 6 s behind, so this makes 9.9 s since the release (594 frames).
    // The next 12 frames reach 10.1 s (606 frames), past the limit of 600.
    s.k.advance(3.9);
    EXPECT_FALSE(s.hand->active_self());
    s.k.advance(0.2);
    EXPECT_TRUE(s.hand->active_self());

    s.k.press_at({5, 3, 0});
    EXPECT_FALSE(s.hand->active_self());
    // Held for a long time: no hint while the finger is down.
    s.k.advance(15);
    EXPECT_FALSE(s.hand->active_self());
    s.k.release();
    s.k.advance(10.1);
    EXPECT_TRUE(s.hand->active_self());
}

// While the hint menu is open the hand stays hidden; the ten seconds start with the first release after.
TEST(IdleHint, AnOpenPopUpKeepsItHidden) {
    Hint_Scene s;
    s.tap();
    s.k.advance(5);
    // The menu opens 5 s into a running countdown. With the next 8 s, 13 s have passed since the
    // tap, so the hand would show if the open menu did not hold it back.
    game::Wating_for_hint_script::popup_value = 1;
    s.k.advance(8);
    EXPECT_FALSE(s.hand->active_self());
    s.tap();
    s.k.advance(12);
    EXPECT_FALSE(s.hand->active_self());

    // Closing the menu is not enough: the hand is still hidden after 12 s. A release made with
    // popup_value at 0 has to come first.
    game::Wating_for_hint_script::popup_value = 0;
    s.k.advance(12);
    EXPECT_FALSE(s.hand->active_self());
    s.tap();
    s.k.advance(10.1);
    EXPECT_TRUE(s.hand->active_self());
}

// A button whose part of the scene is gone is dropped from the list; the others are switched off.
TEST(ButtonGuards, ListWithADestroyedLastEntry) {
    Kitchen k;
    auto a = k.item("Btn_A", {0, 0, 0});
    auto ui = k.plain("Btn_UI");
    ui->add_component<Button>();
    auto gone = k.item("Btn_Gone", {1, 0, 0});
    // Created switched off, so that Btn_list can be filled and one entry destroyed before
    // activation sets the guard to work.
    auto guard_object = k.plain("Guard", false);
    auto guard = guard_object->add_component<game::For_Deactive_BoxCollider_Btn>();
    guard->Btn_list = {a, ui, gone};
    destroy(gone);
    k.frames(1);

    guard_object->set_active(true);
    // Three entries become two: the dead one leaves the list itself and is not merely skipped. The
    // two left cover both kinds of button, one with a BoxCollider and one with a Button.
    EXPECT_EQ(guard->Btn_list.size(), 2u);
    EXPECT_FALSE(a->component<BoxCollider>()->enabled());
    EXPECT_FALSE(ui->component<Button>()->enabled());
    guard->Btn_Box_Collider_Active();
    EXPECT_TRUE(a->component<BoxCollider>()->enabled());
    EXPECT_TRUE(ui->component<Button>()->enabled());

    // An empty list does nothing: it switches off no other button and stays empty.
    auto empty = k.plain("Empty_Guard", false);
    auto empty_guard = empty->add_component<game::For_Deactive_BoxCollider_Btn>();
    empty->set_active(true);
    empty_guard->Btn_Box_Collider_Active();
    EXPECT_TRUE(empty_guard->Btn_list.empty());
    EXPECT_TRUE(a->component<BoxCollider>()->enabled());
    EXPECT_TRUE(ui->component<Button>()->enabled());
}

// This guard is handed no list and goes by the tag btn, whether the object carries a BoxCollider
// or a Button. The untagged jug is the control that must stay on.
TEST(ButtonGuards, TaggedButtonsOffAndOn) {
    Kitchen k;
    auto a = k.item("Next", {0, 0, 0});
    a->tag = "btn";
    auto b = k.plain("Home");
    b->tag = "btn";
    b->add_component<Button>();
    auto other = k.item("Jug", {2, 0, 0});
    auto guard = k.plain("Guard")->add_component<game::Deactive_Btn_2>();
    k.frames(1);
    guard->Deactive_Btn();
    EXPECT_FALSE(a->component<BoxCollider>()->enabled());
    EXPECT_FALSE(b->component<Button>()->enabled());
    EXPECT_TRUE(other->component<BoxCollider>()->enabled());
    EXPECT_TRUE(send_message(guard->game_object(), "Active_Btn"));
    EXPECT_TRUE(a->component<BoxCollider>()->enabled());
    EXPECT_TRUE(b->component<Button>()->enabled());
}

// The touch blocker comes in at once, shrinks away over 2 s, and is left alone on its way out.
TEST(ButtonGuards, BlockerToggledWhileShrinkingDoesNothing) {
    Kitchen k;
    auto blocker = k.item("BoxCollider_Btn_Active_Deactive", {0, 0, 0});
    // Scale zero with the collider off is the blocker's out state, so the first toggle has to
    // bring it in.
    blocker->transform().set_local_scale({0, 0, 0});
    blocker->component<BoxCollider>()->set_enabled(false);
    auto guard = k.plain("Guard")->add_component<game::Deactive_Btn_2>();
    k.frames(1);

    guard->Active_Boxcollider_Object();
    EXPECT_EQ(blocker->transform().local_scale(), (Vec3{6, 6, 1}));
    EXPECT_TRUE(blocker->component<BoxCollider>()->enabled());

    guard->Active_Boxcollider_Object();
    k.advance(1);
    float midway = blocker->transform().local_scale().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 6);
    // This toggle falls inside the shrink. The two waits make 2.1 s, just over the 2 s it takes:
    // had the toggle restarted the shrink or turned it round, the scale would not be zero at the
    // end.
    guard->Active_Boxcollider_Object();
    k.advance(1.1);
    EXPECT_EQ(blocker->transform().local_scale(), (Vec3{0, 0, 0}));
    // The collider stays enabled at scale zero, so enabled() does not tell whether the blocker is
    // in or out; the scale does.
    EXPECT_TRUE(blocker->component<BoxCollider>()->enabled());

    // Out again: the next toggle brings it back in.
    guard->Active_Boxcollider_Object();
    EXPECT_EQ(blocker->transform().local_scale(), (Vec3{6, 6, 1}));
}

// With no blocker in the world the same call falls back to the collider of Home_Btn_Press: off on
// the first call, on again on the second.
TEST(ButtonGuards, WithoutTheBlockerTheHomeButtonIsToggled) {
    Kitchen k;
    auto home = k.item("Home_Btn_Press", {0, 0, 0});
    auto guard = k.plain("Guard")->add_component<game::Deactive_Btn_2>();
    k.frames(1);
    guard->Active_Boxcollider_Object();
    EXPECT_FALSE(home->component<BoxCollider>()->enabled());
    guard->Active_Boxcollider_Object();
    EXPECT_TRUE(home->component<BoxCollider>()->enabled());
}

TEST(LayerScript, LiftsThePopUpsSpritesWhileShown) {
    Kitchen k;
    auto popup = k.item("PopUp", {0, 0, 0});
    popup->set_active(false);
    auto child = k.item("Star", {0, 0, 0});
    child->transform().set_parent(popup.try_get());
    // A part the pop-up shows only later, once it is open.
    auto later = k.item("Claim_Btn", {0, 0, 0});
    later->transform().set_parent(popup.try_get());
    later->set_active(false);
    popup->add_component<game::Layer_Script>();
    popup->set_active(true);
    EXPECT_EQ(popup->component<SpriteRenderer>()->sorting_layer, "Default_2");
    EXPECT_EQ(child->component<SpriteRenderer>()->sorting_layer, "Default_2");
    // This part was inactive when the pop-up opened, yet its sprite is on the raised layer once it
    // appears, and closing has to lower it along with the others.
    later->set_active(true);
    EXPECT_EQ(later->component<SpriteRenderer>()->sorting_layer, "Default_2");
    popup->set_active(false);
    EXPECT_EQ(popup->component<SpriteRenderer>()->sorting_layer, "Default");
    EXPECT_EQ(child->component<SpriteRenderer>()->sorting_layer, "Default");
    EXPECT_EQ(later->component<SpriteRenderer>()->sorting_layer, "Default");
}

namespace {

// Two objects outside the pop-up that opening it changes: a button that is switched off and a
// panel whose raycast_target is raised to catch touches. The tests hand neither to a script as a
// field, so the names have to stay as they are.
struct Pop_Up_Scene {
    Kitchen k;
    Ref<GameObject> achievements, blocker;
    Pop_Up_Scene() {
        achievements = k.plain("Achievements Button");
        achievements->add_component<Button>();
        blocker = k.plain("RayCast_Panel");
        blocker->add_component<Image>()->raycast_target = false;
    }
};

}  // namespace

// The second round checks reuse: the pop-up was hidden at full size, so showing it must put the
// scale back to zero. It is still zero after 9 frames (0.15 s), a delay before the growth, and 1
// after 45 (0.75 s).
TEST(PopUps, GrowsInEachTimeItIsShown) {
    Pop_Up_Scene s;
    auto popup = s.k.plain("PopUp", false);
    popup->add_component<game::Active_Pop_Up_Scale_Script>();
    for (int shown = 0; shown < 2; ++shown) {
        popup->set_active(true);
        EXPECT_EQ(popup->transform().local_scale(), (Vec3{0, 0, 0}));
        s.k.advance(0.15);
        EXPECT_EQ(popup->transform().local_scale(), (Vec3{0, 0, 0}));
        s.k.advance(0.6);
        EXPECT_EQ(popup->transform().local_scale(), (Vec3{1, 1, 1}));
        popup->set_active(false);
    }
}

TEST(PopUps, ReferencePopUpOpensBehindTheBlockerAndShrinksWhenTouched) {
    Pop_Up_Scene s;
    auto ad_canvas = s.k.plain("AdCanvus", false);
    auto ads = s.k.plain("Ads", false);
    auto popup = s.k.item("Refer_Donut_Pop_Up", {0, 0, -1});
    popup->transform().set_local_scale({0, 0, 0});
    popup->add_component<game::Pop_Scale_Downn>();
    auto opener = s.k.item("Order_Btn", {3, 0, 0});
    auto reference = opener->add_component<game::Reference_Pop_Up_Active>();
    reference->Refer_Donut_Pop_Up = popup;
    reference->Ads = ads;
    reference->AdCanvus = ad_canvas;
    s.k.frames(1);

    s.k.tap_at({3, 0, 0});
    EXPECT_TRUE(ad_canvas->active_self());
    EXPECT_TRUE(send_message(*opener, "OnMouseDown1"));
    EXPECT_FALSE(s.achievements->component<Button>()->enabled());
    EXPECT_TRUE(s.blocker->component<Image>()->raycast_target);
    EXPECT_FALSE(ad_canvas->active_self());
    EXPECT_FALSE(ads->active_self());
    s.k.advance(1.05);
    EXPECT_EQ(popup->transform().local_scale(), (Vec3{1, 1, 0}));

    // A touch on the pop-up gives the button back at once but keeps the blocker longer. At 0.6 s
    // the pop-up has shrunk away while the panel still catches touches; by 2.1 s it has let go.
    s.k.tap_at({0, 0, 0});
    EXPECT_TRUE(s.achievements->component<Button>()->enabled());
    s.k.advance(0.6);
    EXPECT_EQ(popup->transform().local_scale(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(s.blocker->component<Image>()->raycast_target);
    s.k.advance(1.5);
    EXPECT_FALSE(s.blocker->component<Image>()->raycast_target);
}

TEST(TrashColliders, BinThrowsAwayStickersAndToysOnly) {
    Kitchen k;
    auto helper = k.plain("SoundHalper");
    helper->add_component<game::SoundHalper>();
    auto rustle = k.plain("trash 3Snd");
    rustle->add_component<AudioSource>()->clip = "trash";
    k.audio.set_clip_length("trash", 1);
    k.item("Bin", {0, 0, 0})->add_component<game::DustBinCollider>();
    auto sticker = k.item("Star_Sticker", {3, 0, 0});
    sticker->tag = "Sticker";
    auto jug = k.item("Jug", {-3, 0, 0});
    k.frames(1);
    // Both objects started 3 units away, clear of the 1 x 1 bin, and now overlap it at 0.2 from
    // its centre, so the tag is what separates them. Two frames leave time for the trigger report
    // and the removal after it.
    sticker->transform().set_local_position({0.2f, 0, 0});
    jug->transform().set_local_position({-0.2f, 0, 0});
    k.frames(2);
    EXPECT_EQ(sticker, nullptr);
    EXPECT_NE(jug, nullptr);
    ASSERT_FALSE(k.audio.history().empty());
    EXPECT_EQ(k.audio.history().back().object, "trash 3Snd");
}

TEST(TrashColliders, ExitGoesOnceAPastaPieceLeaves) {
    Kitchen k;
    auto exit = k.item("Exit", {0, 0, 0});
    exit->add_component<game::Exit_Collider>();
    auto other = k.item("Spoon", {0.2f, 0, 0});
    auto pasta = k.item("Penne", {-0.2f, 0, 0});
    pasta->tag = "pasta";
    k.frames(2);
    // The spoon has to leave first. Once the pasta has left, the exit is gone and could no longer
    // show that it ignores other objects.
    other->transform().set_local_position({5, 0, 0});
    k.frames(2);
    EXPECT_NE(exit, nullptr);
    pasta->transform().set_local_position({-5, 0, 0});
    k.frames(2);
    EXPECT_EQ(exit, nullptr);
}

namespace {

// A step's hint comes at once, points only at something that answers, and never shows beside the
// recipe book's leftover hand.
struct Soon_Scene {
    // Members are built in the order they are declared, so the kitchen must stand before the three
    // objects created in it.
    Kitchen k;
    Ref<GameObject> holder = k.plain("Hint", false);
    Ref<GameObject> hand = k.plain("Hint_Pointer");
    Ref<GameObject> target = k.item("Jar", {0, 0, 0}, false);
    Soon_Scene() {
        hand->transform().set_parent(holder.try_get());
        auto soon = holder->add_component<game::Hint_At_Once>();
        soon->hint_hand = hand;
        soon->Target = target;
        k.frames(1);
    }
};

}  // namespace

TEST(HintAtOnce, ShowsWithinASecondOfItsStepAndOfEachRelease) {
    Soon_Scene s;
    s.holder->set_active(true);
    s.k.advance(0.5);
    EXPECT_FALSE(s.hand->active_self());
    s.k.advance(0.4);
    EXPECT_TRUE(s.hand->active_self());

    s.k.press_at({5, 3, 0});
    s.k.advance(2);
    EXPECT_FALSE(s.hand->active_self());
    s.k.release();
    s.k.advance(0.9);
    EXPECT_TRUE(s.hand->active_self());

    game::Wating_for_hint_script::popup_value = 1;
    s.k.frames(1);
    EXPECT_FALSE(s.hand->active_self());
    // The value is static and outlives this scene; left at 1 it would hold back hints in tests
    // that run later.
    game::Wating_for_hint_script::popup_value = 0;
}

TEST(HintAtOnce, HidesWhileItsTargetCannotBeTouched) {
    Soon_Scene s;
    s.holder->set_active(true);
    s.k.advance(1);
    ASSERT_TRUE(s.hand->active_self());
    // The jar stays active and loses just its collider, which is enough to make the hand go within
    // a frame. The 3 s that follow are longer than the hint's usual wait, so a hand that merely
    // restarted its countdown would be caught.
    s.target->component<BoxCollider>()->set_enabled(false);
    s.k.frames(1);
    EXPECT_FALSE(s.hand->active_self());
    s.k.advance(3);
    EXPECT_FALSE(s.hand->active_self());
    s.target->component<BoxCollider>()->set_enabled(true);
    s.k.advance(1);
    EXPECT_TRUE(s.hand->active_self());
}

// No field links the two objects: the script finds the book's hand by itself and has it hidden
// after one frame.
TEST(HintAtOnce, AKitchenPutsTheBookHandAway) {
    Kitchen k;
    auto book_hand = k.plain("Hint_Hand_Book");
    k.plain("One_Hint_At_A_Time")->add_component<game::One_Hint_At_A_Time>();
    k.frames(1);
    EXPECT_FALSE(book_hand->active_self());
}
