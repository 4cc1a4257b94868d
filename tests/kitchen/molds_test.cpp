/*
 * Plays the cutting step at a small table built in code: a press on the opener runs a bar, the
 * full bar brings the mold, the mold is carried to two places and pressed at both, and arrows then
 * lift the cut pieces. The table wires the controller, hints, places and buttons together by hand,
 * so a test only has to pick a shape with open() and then act through presses and time. open()
 * comes before any input, because it runs the table's first frame with the shape already chosen.
 * The shape in GameManager and the static Arrow_press outlive a table, so they are set or reset
 * explicitly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "game/kitchens/molds/drags.h"
#include "game/kitchens/molds/arrow_btn_click_pasta.h"
#include "game/kitchens/molds/controller.h"
#include "game/kitchens/molds/donut_collider_shape_making_kx.h"
#include "game/kitchens/molds/flip_anim_start.h"
#include "game/kitchens/molds/loading_complete_donut_4_anim_kx.h"
#include "game/kitchens/molds/place_mark.h"
#include "game/interaction/press_hold_button.h"
#include "interaction/fixture.h"

namespace {

using namespace engine;
using fixture::Kitchen;
using fixture::LogCapture;
using game::GameManager;

// These serve both as positions of the first two pieces and as drop targets for the mold; their x
// also becomes the place's Pose_X.
constexpr Vec3 kFirstPlace{-1.7f, 0, 0};
constexpr Vec3 kSecondPlace{1.7f, 0, 0};
// Where the mold settles over a place.
constexpr float kPoseY = 0.2f;

// The single track holds the x scale at 1 from start to end, so a clip made here has a length and
// events but changes nothing that a test measures.
std::shared_ptr<AnimationClip> clip(float seconds, std::vector<AnimationEvent> events = {}) {
    auto c = std::make_shared<AnimationClip>();
    c->duration = seconds;
    c->tracks.push_back({"", AnimProperty::LocalScaleX, {{0, 1}, {seconds, 1}}});
    c->events = std::move(events);
    return c;
}

// The animator starts switched off, so nothing plays until game code enables it; that is why
// bar_anim->enabled() can show that the opener's press was taken.
Ref<Animator> animator(Ref<GameObject> o, std::shared_ptr<AnimationClip> c) {
    auto a = o->add_component<Animator>();
    a->states.push_back({"play", std::move(c)});
    a->set_enabled(false);
    return a;
}

// A small cutter table: an opener whose press runs the one-second opening bar, the sheet with
// one layout per shape (two places each, their cut and lifted pieces and an arrow per piece, the
// first layout with a third), and the mold waiting off to the right with its knob switched off.
struct Cutter_Table {
    Kitchen k;
    Ref<GameObject> controller_object, opener, hand_opener, panel, bar, mold, hand_mold, hand_knob, hand_drag, sheet,
        next;
    Ref<Animator> bar_anim;
    Ref<game::Donut_Making_4_KX> c;
    // Index p means the same piece in all three lists: arrows[1] lifts cut[1] and shows lifted[1].
    struct Layout {
        Ref<GameObject> root;
        std::vector<Ref<GameObject>> cut, lifted, arrows;
    };
    std::vector<Layout> layouts;

    Cutter_Table() {
        // A leftover count that is plainly not zero: the layout test expects 0 after open(), which
        // then proves the count was reset and did not merely start there.
        game::Arrow_Btn_Click_Pasta::Arrow_press = 5;
        controller_object = k.plain("Donut_Making_4_KX");
        c = controller_object->add_component<game::Donut_Making_4_KX>();
        next = k.plain("Next_Btn");
        // Tests tell whether Next has been brought in by its x alone: 300 is waiting, -620 is
        // arrived.
        next->add_component<RectTransform>()->anchored_position = {300, -150};
        c->Next_Btn = next;
        c->Donut_Click = k.plain("Donut_Click")->add_component<AudioSource>();
        c->Donut_Click->clip = "mold_press";
        sheet = k.plain("Full_Dough");
        c->Full_Dough = sheet;

        hand_mold = k.plain("Hand_Mold", false);
        hand_knob = k.plain("Hand_Mold_Btn", false);
        hand_drag = k.plain("Hand_Mold_Drag", false);
        c->Hand_Mold_Btn = hand_knob;
        c->Hand_Mold_Drag = hand_drag;

        mold = k.item("Mold", {8, 1.19f, -1});
        // The mold lies at z -1 and the places at z 0. With centred boxes 4 deep they span -3 to 1
        // and -2 to 2 and overlap well; boxes 1 deep would only touch at -0.5.
        mold->component<BoxCollider>()->size = {1, 1, 4};
        mold->component<SpriteRenderer>()->sprite = "mold_blank";
        animator(mold, clip(0.5f));
        // The callbacks capture this, so the table has to stay at the address where it was built.
        // The knob starts off so that a press on the mold carries it until a place has taken it.
        auto knob = mold->add_component<game::Press_Hold_Button>();
        knob->on_press = [this] { c->On_Down_F(); };
        knob->on_release = [this] { c->On_Up_F(); };
        knob->set_enabled(false);
        c->Mold_Drag = mold;

        // Shapes count from 1 but the lists from 0, so shape 2 finds its root, its picture and its
        // layout at index 1. The order of the pushes keeps that true.
        for (int shape = 1; shape <= 3; ++shape) {
            std::string n = std::to_string(shape);
            Layout l;
            l.root = k.plain("Shape_" + n, false);
            c->Shape_Active.push_back(l.root);
            auto picture = k.plain("Mold_Picture_" + n);
            picture->add_component<SpriteRenderer>()->sprite = "mold_shape_" + n;
            c->Change_Mold.push_back(picture);
            // The extra piece of shape 1 has an arrow but no place for the mold; it is there to
            // try a third arrow tap.
            int pieces = shape == 1 ? 3 : 2;
            for (int p = 0; p < pieces; ++p) {
                Vec3 at = p == 0 ? kFirstPlace : p == 1 ? kSecondPlace : Vec3{0, -2, 0};
                auto cut = k.item("Cut_" + n + "_" + std::to_string(p + 1), at);
                cut->transform().set_parent(l.root.try_get());
                cut->component<BoxCollider>()->size = {1, 1, 4};
                // Only the picture is hidden. The object stays active because it also carries the
                // collider and the place component that wait for the mold.
                cut->component<SpriteRenderer>()->set_enabled(false);
                auto lifted = k.plain("Lifted_" + n + "_" + std::to_string(p + 1), false);
                lifted->transform().set_parent(l.root.try_get());
                auto arrow = k.item("Arrow_" + n + "_" + std::to_string(p + 1), {at.x, at.y + 1.2f, -2});
                arrow->transform().set_parent(l.root.try_get());
                arrow->set_active(false);
                // A tap swaps the cut piece for the lifted one, which starts at scale 0.4 and
                // grows to 1.
                auto lift = arrow->add_component<game::Arrow_Btn_Click_Pasta>();
                lift->Deactive_Shape = cut;
                lift->Active_Shape = lifted;
                lift->Scale_1 = 0.4f;
                lift->Scale_2 = 1;
                arrow->add_component<game::Press_Hold_Button>()->on_press = [lift] { lift->Arrow_Clic_Btn_F(); };
                if (p < 2) {
                    auto place = cut->add_component<game::Donut_Collider_Shape_Making_KX>();
                    place->Game_Object = cut->name;
                    // Col_Game_Object repeats the name the mold was created with, so rename both
                    // together.
                    place->Col_Game_Object = "Mold";
                    place->Pose_X = at.x;
                    place->Pose_y = kPoseY;
                    // The hint that leads to this place, put away when the mold lands: the first
                    // carry and the second have different hands.
                    place->Hand = p == 0 ? hand_mold : hand_drag;
                    place->Hand_Mold_Btn = hand_knob;
                }
                // The second place takes the mold only after the first cut.
                if (p == 1) cut->component<BoxCollider>()->set_enabled(false);
                (p == 1 ? c->Active_Dough_2_Array : c->Active_Dough_1_Array).push_back(cut);
                (p == 1 ? c->Arrow_2_Array : c->Arrow_1_Array).push_back(arrow);
                l.cut.push_back(cut);
                l.lifted.push_back(lifted);
                l.arrows.push_back(arrow);
            }
            layouts.push_back(l);
        }

        panel = k.plain("Loading_Panel_First");
        bar = k.plain("Loading_Front");
        bar->transform().set_parent(panel.try_get());
        // The event sits at the very end of the clip, so the bar has to run its full second before
        // it reports completion.
        bar_anim = animator(bar, clip(1, {{1, "Complete_Anim"}}));
        auto opened = bar->add_component<game::Loading_Complete_Donut_4_Anim_KX>();
        opened->Loading_Panel = panel;
        opened->Mold_Drag = mold;
        opened->Hand = hand_mold;
        c->Loading_Panel_First = panel;
        c->Loading_Front = bar;

        hand_opener = k.plain("Hand_Opener");
        opener = k.item("Opener", {-4, 2.5f, 0});
        animator(opener, clip(0.5f));
        auto flip = opener->add_component<game::Flip_Anim_Start>();
        flip->Hand = hand_opener;
        flip->Loading_Front = bar;
        opener->add_component<game::Press_Hold_Button>()->on_press = [flip] { flip->Start_Anim_F(); };
    }

    // The shape is set before the frame runs, since the controller picks the layout and the mold's
    // picture during that frame.
    void open(int shape) {
        GameManager::Instance().G_Pasta_Shape = shape;
        k.frames(1);
    }
    Vec3 mold_at() const { return mold->transform().position(); }
    bool knob_on() const { return mold->component<game::Press_Hold_Button>()->enabled(); }
    // Dragging is switched by adding and removing the component, so its presence is the test,
    // unlike the knob, which stays on the mold and is enabled or disabled.
    bool draggable() const { return static_cast<bool>(mold->component<game::Drag_Donut_Shape_4_KX>()); }
    bool pictured(const Ref<GameObject>& piece) const { return piece->component<SpriteRenderer>()->enabled(); }
    float next_x() const { return next->component<RectTransform>()->anchored_position.x; }
    void carry_mold_to(Vec3 to) {
        Vec3 from = mold_at();
        k.press_at(from);
        k.move_along(from, to, 12);
        k.release();
    }
    // Carries the mold onto a place and presses its knob once it may be pressed.
    void cut_at(Vec3 place) {
        // The wait lets the mold settle and its knob come on. mold_at() is read only afterwards,
        // because the mold then stands at kPoseY, not at the height where it was dropped. The last
        // two seconds cover the cut and the mold's departure.
        carry_mold_to(place);
        k.advance(0.6);
        k.tap_at(mold_at());
        k.advance(2);
    }
};

TEST(Cutters, TheChosenShapeShowsItsLayoutAndGivesTheMoldItsPicture) {
    struct Case {
        int shape;
        int layout;  // 0: none shown
        const char* mold;
    };
    // Shapes 0 and 4 lie just outside the three layouts: no root is shown, the mold keeps its
    // blank picture and a message is logged.
    for (Case c : {Case{1, 1, "mold_shape_1"}, Case{2, 2, "mold_shape_2"}, Case{3, 3, "mold_shape_3"},
                   Case{0, 0, "mold_blank"}, Case{4, 0, "mold_blank"}}) {
        SCOPED_TRACE(c.shape);
        Cutter_Table t;
        // Capturing has to begin before open(), whose frame logs the message.
        LogCapture log;
        t.open(c.shape);
        for (int layout = 1; layout <= 3; ++layout)
            EXPECT_EQ(t.layouts[layout - 1].root->active_self(), layout == c.layout) << "layout " << layout;
        EXPECT_EQ(t.mold->component<SpriteRenderer>()->sprite, c.mold);
        EXPECT_EQ(game::Arrow_Btn_Click_Pasta::Arrow_press, 0);
        EXPECT_EQ(t.c->count, 0);
        // Comparing the two checks both directions: the message must appear for 0 and 4 and must
        // be absent for 1 to 3.
        EXPECT_EQ(log.mentions("no cutter layout for pasta shape"), c.layout == 0);
    }
    // The game manager is shared, so the last shape tried would otherwise carry over into later
    // tests.
    GameManager::Instance().G_Pasta_Shape = 0;
}

TEST(Cutters, TheOpenerBringsTheMoldWhichCutsAtTheFirstPlaceThenAtTheSecond) {
    Cutter_Table t;
    t.open(2);
    const auto& l = t.layouts[1];

    // One press on the opener runs the bar; a second press is not taken.
    t.k.tap_at({-4, 2.5f, 0});
    t.k.frames(2);
    EXPECT_FALSE(t.hand_opener->active_self());
    EXPECT_TRUE(t.bar_anim->enabled());
    // The second press comes about half a second into the bar. Had it restarted the bar, only 0.6
    // of its second would have run by the next check and the panel would still be up.
    t.k.advance(0.5);
    t.k.tap_at({-4, 2.5f, 0});
    t.k.advance(0.6);
    // The bar is full: the mold comes beside the sheet and the bar goes; half a second on it may be carried.
    EXPECT_FALSE(t.panel->active_self());
    EXPECT_FALSE(t.draggable());
    t.k.advance(0.5);
    EXPECT_NEAR(t.mold_at().x, 4.48f, 1e-4);
    EXPECT_NEAR(t.mold_at().y, 1.19f, 1e-4);
    EXPECT_TRUE(t.draggable());
    EXPECT_TRUE(t.hand_mold->active_self());
    EXPECT_FALSE(t.knob_on());

    // Put down beside the sheet, it goes back; the second place takes nothing yet.
    t.carry_mold_to({0, -2.5f, 0});
    EXPECT_NEAR(t.mold_at().x, 4.48f, 1e-4);
    t.carry_mold_to(kSecondPlace);
    EXPECT_NEAR(t.mold_at().x, 4.48f, 1e-4);

    t.carry_mold_to(kFirstPlace);
    // Landing ends the drag at once, but the knob follows only after the mold has settled, so for
    // a moment the mold can be neither carried nor pressed.
    EXPECT_FALSE(t.draggable());
    EXPECT_FALSE(t.hand_mold->active_self());
    EXPECT_FALSE(t.knob_on());
    t.k.advance(0.6);
    EXPECT_NEAR(t.mold_at().x, kFirstPlace.x, 1e-4);
    EXPECT_NEAR(t.mold_at().y, kPoseY, 1e-4);
    EXPECT_TRUE(t.knob_on());
    EXPECT_TRUE(t.hand_knob->active_self());

    // The press cuts; pressing again while it cuts is not taken.
    t.k.tap_at(t.mold_at());
    // The count rises with the press itself, not when the piece appears.
    EXPECT_EQ(t.c->count, 1);
    EXPECT_FALSE(t.knob_on());
    EXPECT_FALSE(t.hand_knob->active_self());
    // The checks fall about 0.3, 1.3 and 2.3 seconds after the press: still no picture, then the
    // first piece's picture, then the mold at rest and ready to be carried again. Changing the
    // timing of the cut means checking these windows.
    t.k.advance(0.3);
    t.k.tap_at(t.mold_at());
    EXPECT_EQ(t.c->count, 1);
    EXPECT_FALSE(t.pictured(l.cut[0]));
    t.k.advance(1.0);
    EXPECT_TRUE(t.pictured(l.cut[0]));
    EXPECT_FALSE(t.pictured(l.cut[1]));
    t.k.advance(1.0);
    EXPECT_NEAR(t.mold_at().x, 0, 1e-4);
    EXPECT_NEAR(t.mold_at().y, 1.9f, 1e-4);
    EXPECT_TRUE(t.draggable());
    EXPECT_TRUE(t.hand_drag->active_self());

    // The first place is used up; the second one takes the mold and the second press finishes the sheet.
    t.carry_mold_to(kFirstPlace);
    // A missed drop now returns to the new resting height of 1.9, not to the 1.19 where the mold
    // first came in.
    EXPECT_NEAR(t.mold_at().y, 1.9f, 1e-4);
    t.cut_at(kSecondPlace);
    EXPECT_EQ(t.c->count, 2);
    EXPECT_FALSE(t.hand_drag->active_self());
    EXPECT_TRUE(t.pictured(l.cut[1]));
    EXPECT_FALSE(t.sheet->active_self());
    EXPECT_NEAR(t.mold_at().y, -10.23f, 1e-4);
    for (const auto& arrow : l.arrows) EXPECT_TRUE(arrow->active_self()) << arrow->name;
    // Finishing the sheet brings only the arrows; Next stays where it was until pieces are lifted.
    EXPECT_FLOAT_EQ(t.next_x(), 300);
}

TEST(Cutters, EachArrowLiftsItsPieceAndOnlyTheSecondTapBringsNext) {
    Cutter_Table t;
    t.open(1);
    const auto& l = t.layouts[0];
    // The arrows are switched on directly, which spares this test both cuts; the frame after it
    // lets them take part before the first tap.
    for (const auto& arrow : l.arrows) arrow->set_active(true);
    t.k.frames(1);

    auto tap_arrow = [&](int i) {
        t.k.tap_at(l.arrows[i]->transform().position());
        t.k.frames(1);
    };
    tap_arrow(0);
    EXPECT_TRUE(l.lifted[0]->active_self());
    EXPECT_FLOAT_EQ(l.lifted[0]->transform().local_scale().x, 0.4f);
    EXPECT_FALSE(l.cut[0]->active_self());
    EXPECT_FALSE(l.arrows[0]->component<SpriteRenderer>()->enabled());
    t.k.advance(1.2);
    EXPECT_FLOAT_EQ(l.lifted[0]->transform().local_scale().x, 1);
    EXPECT_FLOAT_EQ(t.next_x(), 300);

    // A spent arrow takes no more taps.
    tap_arrow(0);
    // If the repeated tap counted, the total would be 2 and Next would come with only one piece
    // lifted.
    EXPECT_EQ(game::Arrow_Btn_Click_Pasta::Arrow_press, 1);

    tap_arrow(1);
    t.k.advance(1.7);
    EXPECT_EQ(game::Arrow_Btn_Click_Pasta::Arrow_press, 2);
    EXPECT_FLOAT_EQ(t.next_x(), -620);

    // A third arrow lifts its piece and leaves the Next button alone.
    t.next->component<RectTransform>()->anchored_position.x = 300;
    // Next has just been put back to 300, so a second arrival would show as -620. Left at -620, a
    // repeated move to the same spot would go unnoticed.
    tap_arrow(2);
    t.k.advance(1.7);
    EXPECT_TRUE(l.lifted[2]->active_self());
    EXPECT_FALSE(l.cut[2]->active_self());
    EXPECT_FLOAT_EQ(t.next_x(), 300);
}

// A place's mark shows only while the place can take something: not before it opens, not once used.
TEST(Cutters, APlaceMarkShowsWhileItsPlaceIsOpen) {
    Kitchen k;
    auto place = k.item("Second_Place", {1.7f, 0, 0});
    auto box = place->component<BoxCollider>();
    // The box is off before the mark exists, so the first check covers a place that has never been
    // open. The mark follows the box from frame to frame, hence one frame after each switch.
    box->set_enabled(false);
    auto mark = game::scenes::place_mark(k.w, {.name = "Mark", .place = place, .order = 4});
    k.frames(1);
    EXPECT_FALSE(mark->component<SpriteRenderer>()->enabled());
    box->set_enabled(true);
    k.frames(1);
    EXPECT_TRUE(mark->component<SpriteRenderer>()->enabled());
    box->set_enabled(false);
    k.frames(1);
    EXPECT_FALSE(mark->component<SpriteRenderer>()->enabled());
}

}  // namespace
