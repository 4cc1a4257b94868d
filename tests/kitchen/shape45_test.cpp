#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/wave.h"
#include "game/core/game_manager.h"
#include "game/kitchens/shape45/drags.h"
#include "game/interaction/press_hold_button.h"
#include "game/kitchens/shape45/controller.h"
#include "game/kitchens/shape45/glaze_donut_3_collider_shape_making_kx.h"
#include "game/kitchens/shape45/glaze_donut_3_complete_anim_kx.h"
#include "game/kitchens/shape45/pasta_shape_look.h"
#include "game/kitchens/shape45/penne_stage_start.h"
#include "interaction/fixture.h"

namespace {

using namespace engine;
using game::GameManager;
using game::Glaze_Donut_Making_3_KX;

// Where things lie in the small shaping scene (world units; nothing has a parent, so local = world).
constexpr Vec3 kMoldParked{4.48f, 1.19f, -1};
constexpr Vec3 kPlace1{-1.7f, 0.3f, 0};
constexpr Vec3 kPlace2{1.7f, 0.3f, 0};
constexpr Vec3 kOnTray{0.25f, -0.41f, 0};
constexpr Vec3 kShapeBtn{0.25f, -2.0f, -1};
constexpr float kShapingSeconds = 3;

// The shaping scene cut down to what its controller and receivers touch: a cutter with its knob,
// two pieces carrying the drop places, the shaping piece with its hold button, the strips of
// shape 5 and the per-shape lists.
struct Shaping_Scene {
    fixture::LogCapture log;
    fixture::Kitchen k;
    Ref<Glaze_Donut_Making_3_KX> c;
    Ref<GameObject> mold, piece_1, piece_2, shaping, shape_btn, next;
    Ref<GameObject> strip_1, strip_2;

    explicit Shaping_Scene(int shape) {
        GameManager::Instance().G_Pasta_Shape = shape;
        World& w = k.w;
        w.begin_build();
        auto controller_object = k.plain("Glaze_Donut_Making_3_KX");
        c = controller_object->add_component<Glaze_Donut_Making_3_KX>();
        c->swipe_s = controller_object->add_component<AudioSource>();
        c->swipe_s->clip = "swipe";
        c->Hand_Mold_Drag = k.plain("Hand_Mold_Drag");
        c->Hand_Mold_Btn = k.plain("Hand_Mold_Btn", false);
        c->Full_Dough = k.plain("Full_Dough");
        c->Trey = k.plain("Trey");
        c->Trey->transform().set_local_position({-8, -0.281f, 0});

        mold = k.item("Mold_Drag", kMoldParked, false);
        mold->component<BoxCollider>()->size = {1.2f, 1, 4};
        mold->add_component<game::Drag_Glaze_Donut_3_Shape_KX>();
        auto knob = mold->add_component<game::Press_Hold_Button>();
        knob->on_press = [this] { c->On_Down_F(); };
        knob->on_release = [this] { c->On_Up_F(); };
        knob->set_enabled(false);
        c->Mold_Drag = mold;

        piece_1 = cut_piece("Active_Dough_1", kPlace1, true);
        piece_2 = cut_piece("Active_Dough_2", kPlace2, false);
        c->Active_Dough_1 = piece_1;
        c->Active_Dough_2 = piece_2;

        c->Hand_Shape_Btn = k.plain("Hand_Shape_Btn", false);
        c->Hand_Shape_Btn_Child = k.plain("Hand_Shape_Btn_Child");
        c->Hand_Shape_Btn_Child->transform().set_parent(&c->Hand_Shape_Btn.get());
        shaping = shaping_piece();
        c->Active_Dough_1_For_Shape = shaping;
        c->Active_Dough_1_For_Shape_5 = shaping;

        next = k.plain("Next_Btn");
        next->add_component<RectTransform>()->anchored_position = {300, -150};
        c->Next_Btn = next;

        c->Active_Dough_2_For_Shape = strips();
        c->Shaped_Dough_1 = k.plain("Shaped_Dough_1", false);
        for (int i = 0; i < 2; ++i) c->All_Things_Shape_4.push_back(k.plain("Shape_4_" + std::to_string(i), false));
        for (int i = 0; i < 5; ++i) c->All_Things_Shape_5.push_back(k.plain("Shape_5_" + std::to_string(i), false));
        c->All_Things_Shape_5[2]->add_component<game::Penne_Stage_Start>()->Cut_Tasks = true;
        c->All_Things_Shape_5[3]->transform().set_local_position({10, 0, 0});
        w.end_build();
        k.frames(1);
    }

    // No wiring fault and no script fault on the way.
    ~Shaping_Scene() { EXPECT_TRUE(log.lines.empty()) << log.lines.front(); }

    Ref<GameObject> cut_piece(const char* name, Vec3 at, bool armed) {
        auto piece = k.item(name, at);
        piece->component<SpriteRenderer>()->set_enabled(false);
        auto box = piece->component<BoxCollider>();
        box->size = {1, 0.6f, 4};
        box->set_enabled(armed);
        auto place = piece->add_component<game::Glaze_Donut_3_Collider_Shape_Making_KX>();
        place->Game_Object = name;
        place->Col_Game_Object = "Mold_Drag";
        place->Pose_X = at.x;
        place->Pose_y = 0.6f;
        place->Hand = c->Hand_Mold_Drag;
        place->Hand_Mold_Btn = c->Hand_Mold_Btn;
        return piece;
    }

    // Fusilli for shape 4, penne for shape 5: the look picks the clip, whose end says which it was.
    Ref<GameObject> shaping_piece() {
        auto piece = k.item("Active_Dough_1_For_shape", kOnTray);
        piece->component<SpriteRenderer>()->sprite = "flat";
        auto animator = piece->add_component<Animator>();
        for (auto [state, event] :
             {std::pair{"fusilli", "Complete_Anim"}, std::pair{"penne", "Complete_Anim_For_Shape_5"}}) {
            auto clip = std::make_shared<AnimationClip>();
            clip->name = state;
            clip->duration = kShapingSeconds;
            clip->events.push_back({kShapingSeconds, event});
            animator->states.push_back({state, clip});
        }
        animator->set_enabled(false);
        piece->add_component<WaveEffect>()->enabled = false;
        piece->add_component<game::Pasta_Shape_Look>()->States = {"", "", "", "fusilli", "penne"};
        piece->add_component<game::Glaze_Donut_3_Complete_Anim_KX>();
        auto slide = piece->add_component<game::Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX>();
        slide->min_x = -2;
        slide->max_x = 2;
        slide->min_y = slide->max_y = kOnTray.y;
        slide->Hand_Shape_Btn = c->Hand_Shape_Btn;
        slide->Is_Shaping_Piece = true;

        shape_btn = k.item("Shape_Btn", kShapeBtn, false);
        shape_btn->transform().set_parent(&piece.get());
        auto hold = shape_btn->add_component<game::Press_Hold_Button>();
        hold->on_press = [this] { c->For_Shape_Btn_Down_F(); };
        hold->on_release = [this] { c->For_Shape_Btn_Up_F(); };
        piece->set_active(false);
        return piece;
    }

    // Two strips on the board: the first swiped shows the second.
    Ref<GameObject> strips() {
        auto stage = k.plain("Active_Dough_2_For_Shape", false);
        stage->add_component<game::Penne_Stage_Start>()->Strip_Strokes = true;
        strip_1 = k.item("Strip_1", {0, -2.5f, 0}, false);
        strip_2 = k.item("Strip_2", {0, -1.5f, 0}, false);
        strip_2->component<BoxCollider>()->size.z = 0;
        strip_2->set_active(false);
        for (auto strip : {strip_1, strip_2}) {
            strip->transform().set_parent(&stage.get());
            auto swipe = strip->add_component<game::Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX>();
            swipe->Stroke_Counted = [this, strip](int strokes) { c->Strip_Swiped(strip, strokes); };
        }
        strip_1->component<game::Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX>()->Next_Shape = strip_2;
        return stage;
    }

    bool shown(const Ref<GameObject>& o) const { return o->active_in_hierarchy(); }
    bool picture_shown(const Ref<GameObject>& o) const { return o->component<SpriteRenderer>()->enabled(); }
    bool armed(const Ref<GameObject>& o) const { return o->component<BoxCollider>()->enabled(); }
    bool knob_on() const { return mold->component<game::Press_Hold_Button>()->enabled(); }
    float next_x() const { return next->component<RectTransform>()->anchored_position.x; }
    float shaped() const { return shaping->component<Animator>()->normalized_time(); }

    // Carries the cutter from where it rests onto a place and lets go.
    void carry_mold_to(Vec3 place) {
        Vec3 from = mold->transform().position();
        k.press_at(from);
        k.move_along(from, {place.x, place.y + 0.3f, 0}, 12);
        k.release();
    }
    void cut_at(Vec3 place) {
        carry_mold_to(place);
        k.advance(0.6);
        k.tap_at(mold->transform().position());
        k.advance(1.6);
    }
    void hold_shape_btn(double seconds) {
        k.press_at(kShapeBtn);
        k.advance(seconds);
        k.release();
    }
};

TEST(ShapesFourAndFive, OnlyTheChosenShapesPartsComeOutAtStart) {
    struct Case {
        int shape;
        std::vector<bool> shape_4, shape_5;
    };
    for (const Case& c : {Case{4, {true, true}, {false, false, false, false, false}},
                          Case{5, {false, false}, {true, true, false, false, false}},
                          Case{3, {false, false}, {false, false, false, false, false}},
                          Case{6, {false, false}, {false, false, false, false, false}}}) {
        SCOPED_TRACE(c.shape);
        Shaping_Scene s(c.shape);
        std::vector<bool> four, five;
        for (auto& o : s.c->All_Things_Shape_4) four.push_back(s.shown(o));
        for (auto& o : s.c->All_Things_Shape_5) five.push_back(s.shown(o));
        EXPECT_EQ(four, c.shape_4);
        EXPECT_EQ(five, c.shape_5);
    }
}

TEST(ShapesFourAndFive, TwoCutsBringTheTrayAndTheShapingPiece) {
    Shaping_Scene s(4);

    // Put down anywhere but on a place, the cutter goes back where it was picked up.
    s.carry_mold_to({0, -2.5f, 0});
    s.k.advance(0.6);
    EXPECT_EQ(s.mold->transform().position(), kMoldParked);
    EXPECT_FALSE(s.knob_on());

    // The second place waits for the first cut.
    s.carry_mold_to(kPlace2);
    s.k.advance(0.6);
    EXPECT_EQ(s.mold->transform().position(), kMoldParked);

    // On the first place it settles, stops following the finger and its knob lights up.
    s.carry_mold_to(kPlace1);
    EXPECT_FALSE(s.mold->component<game::Drag_Glaze_Donut_3_Shape_KX>());
    EXPECT_FALSE(s.armed(s.piece_1));
    EXPECT_FALSE(s.shown(s.c->Hand_Mold_Drag));
    EXPECT_FALSE(s.knob_on());
    s.k.advance(0.6);
    EXPECT_EQ(s.mold->transform().position(), (Vec3{kPlace1.x, 0.6f, 0}));
    EXPECT_TRUE(s.knob_on());
    EXPECT_TRUE(s.shown(s.c->Hand_Mold_Btn));

    // The press cuts the first piece; the cutter goes back to rest, ready to be carried again.
    s.k.tap_at(s.mold->transform().position());
    EXPECT_FALSE(s.knob_on());
    EXPECT_FALSE(s.shown(s.c->Hand_Mold_Btn));
    s.k.advance(0.7);
    EXPECT_TRUE(s.picture_shown(s.piece_1));
    EXPECT_FALSE(s.picture_shown(s.piece_2));
    s.k.advance(0.9);
    EXPECT_EQ(s.c->count, 1);
    EXPECT_EQ(s.mold->transform().position(), (Vec3{4.48f, 1.19f, 0}));
    EXPECT_TRUE(s.mold->component<game::Drag_Glaze_Donut_3_Shape_KX>());
    EXPECT_TRUE(s.shown(s.c->Hand_Mold_Drag));
    EXPECT_TRUE(s.armed(s.piece_2));

    // The second cut: the sheet goes, the pieces and the cutter leave, the tray comes in and the
    // first piece becomes the shaping piece.
    s.cut_at(kPlace2);
    s.k.advance(0.5);
    EXPECT_EQ(s.c->count, 2);
    EXPECT_TRUE(s.picture_shown(s.piece_2));
    EXPECT_FALSE(s.shown(s.c->Full_Dough));
    EXPECT_FALSE(s.shown(s.piece_1));
    EXPECT_EQ(s.piece_2->transform().local_position(), (Vec3{-4.47f, 1.66f, 0}));
    EXPECT_EQ(s.mold->transform().local_position(), (Vec3{14.48f, 1.19f, 0}));
    EXPECT_TRUE(s.shown(s.shaping));
    EXPECT_TRUE(s.shown(s.c->Hand_Shape_Btn));
    s.k.advance(1);
    EXPECT_EQ(s.c->Trey->transform().local_position(), (Vec3{4.95f, -0.281f, 0}));
    EXPECT_EQ(s.next_x(), 300);
}

TEST(ShapesFourAndFive, ReleasingTheShapingButtonPausesTheShapingWhereItWas) {
    Shaping_Scene s(4);
    s.shaping->set_active(true);
    s.c->Hand_Shape_Btn->set_active(true);
    s.k.frames(1);

    s.k.press_at(kShapeBtn);
    s.k.advance(0.2);
    EXPECT_FALSE(s.shown(s.c->Hand_Shape_Btn));
    EXPECT_TRUE(s.shaping->component<WaveEffect>()->enabled);
    s.k.advance(0.8);
    s.k.release();
    s.k.advance(0.2);
    float paused_at = s.shaped();
    EXPECT_GT(paused_at, 0.25f);
    EXPECT_LT(paused_at, 0.45f);
    EXPECT_TRUE(s.shown(s.c->Hand_Shape_Btn));
    EXPECT_FALSE(s.shaping->component<WaveEffect>()->enabled);
    s.k.advance(2);
    EXPECT_EQ(s.shaped(), paused_at);

    // Holding it again goes on from there, to the end.
    s.hold_shape_btn(0.5);
    s.k.advance(0.2);
    EXPECT_GT(s.shaped(), paused_at + 0.1f);
    EXPECT_LT(s.shaped(), paused_at + 0.25f);
    EXPECT_EQ(s.next_x(), 300);
}

// Both cut pieces are shaped, one after the other: the first, once shaped, waits aside and the
// second comes onto the tray flat, to be slid or held into shape the same way. Then fusilli bring
// the Next button, once, and penne make way for the strips.
TEST(ShapesFourAndFive, BothPiecesAreShapedThenFusilliEndAndPenneGoOnToTheStrips) {
    for (int shape : {4, 5}) {
        SCOPED_TRACE(shape);
        Shaping_Scene s(shape);
        s.shaping->set_active(true);
        s.c->Hand_Shape_Btn->set_active(true);
        s.k.frames(1);
        auto slide = [&] { return s.shaping->component<game::Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX>(); };

        // The first piece: it is shaped and set aside, and the second is carried to the tray.
        s.shaping->component<SpriteRenderer>()->sprite = "shaped";
        s.hold_shape_btn(kShapingSeconds + 0.1);
        EXPECT_TRUE(s.shown(s.c->Shaped_Dough_1));
        EXPECT_FALSE(s.shown(s.shaping));
        EXPECT_FALSE(s.shown(s.c->Active_Dough_2_For_Shape));
        s.k.advance(0.6);
        EXPECT_FALSE(s.shown(s.piece_2));
        EXPECT_TRUE(s.shown(s.shaping));
        EXPECT_EQ(s.shaping->transform().local_position(), kOnTray);
        EXPECT_EQ(s.shaping->component<SpriteRenderer>()->sprite, "flat");
        EXPECT_LT(s.shaped(), 0.05f);
        EXPECT_TRUE(slide());
        EXPECT_TRUE(s.shown(s.c->Hand_Shape_Btn));
        EXPECT_TRUE(s.shown(s.c->Hand_Shape_Btn_Child));
        EXPECT_EQ(s.next_x(), 300);

        // The second piece, shaped: the end of the step.
        s.hold_shape_btn(kShapingSeconds + 0.3);
        s.k.advance(1.6);
        EXPECT_FALSE(s.shown(s.c->Hand_Shape_Btn_Child));
        // Letting go of the button after the last shaping brings back no hand tapping at it.
        EXPECT_FALSE(s.shown(s.c->Hand_Shape_Btn));
        EXPECT_FALSE(slide());
        if (shape == 4) {
            EXPECT_EQ(s.next_x(), -620);
            EXPECT_TRUE(s.shown(s.shaping));
            EXPECT_TRUE(s.shown(s.c->Shaped_Dough_1));
            EXPECT_FALSE(s.shown(s.c->Active_Dough_2_For_Shape));
            // A later completion leaves the Next button where it is.
            s.next->component<RectTransform>()->anchored_position.x = 300;
            send_message(*s.shaping, "Complete_Anim");
            s.k.advance(1.6);
            EXPECT_EQ(s.next_x(), 300);
        } else {
            EXPECT_EQ(s.next_x(), 300);
            EXPECT_FALSE(s.shown(s.shaping));
            EXPECT_FALSE(s.shown(s.c->Shaped_Dough_1));
            EXPECT_TRUE(s.shown(s.c->Active_Dough_2_For_Shape));
        }
    }
}

TEST(ShapesFourAndFive, SlidingThePieceShapesItOnlyWhileItMoves) {
    Shaping_Scene s(4);
    s.shaping->set_active(true);
    s.c->Hand_Shape_Btn->set_active(true);
    // The last drag that stored a start was the cutter's, higher up: the piece keeps to the tray.
    GameManager::Instance().is_old_position = kMoldParked;
    s.k.frames(1);

    s.k.press_at(kOnTray);
    EXPECT_FALSE(s.shown(s.c->Hand_Shape_Btn));
    s.k.move_along(kOnTray, {1.5f, 1, 0}, 30);
    float moved = s.shaped();
    EXPECT_GT(moved, 0.1f);
    EXPECT_FLOAT_EQ(s.shaping->transform().position().y, kOnTray.y);
    // Resting the finger does not pause it; letting go does.
    s.k.advance(0.5);
    EXPECT_GT(s.shaped(), moved);
    s.k.move_to({5, 1, 0});
    EXPECT_FLOAT_EQ(s.shaping->transform().position().x, 2);
    s.k.release();
    float released = s.shaped();
    s.k.advance(1);
    EXPECT_EQ(s.shaped(), released);
    EXPECT_TRUE(s.shown(s.c->Hand_Shape_Btn));
    EXPECT_FLOAT_EQ(s.shaping->transform().position().x, 2);
}

// The penne's strips: the second stroke, counted across the strips, brings the knife stage, and
// the count starts again. A stroke left over from an abandoned visit does not skip a strip, nor
// does a cut count left by an earlier dish keep the knife from its first bar.
TEST(ShapesFourAndFive, TheSecondStripStrokeBringsTheKnife) {
    for (bool left_over : {false, true}) {
        SCOPED_TRACE(left_over ? "counts left over" : "fresh counts");
        Shaping_Scene s(5);
        GameManager& gm = GameManager::Instance();
        if (left_over) {
            gm.G_Count_Shape_Drag = 1;
            gm.loading_task = 8;
        }
        auto& five = s.c->All_Things_Shape_5;
        s.c->Active_Dough_2_For_Shape->set_active(true);
        s.k.frames(1);

        s.k.press_at({0, -2.5f, 0});
        s.k.move_along({0, -2.5f, 0}, {1, -2.5f, 0}, 4);
        EXPECT_FALSE(s.strip_1->active_self());
        EXPECT_TRUE(s.shown(s.strip_2));
        EXPECT_FLOAT_EQ(s.strip_2->component<BoxCollider>()->size.z, 2);
        EXPECT_EQ(gm.G_Count_Shape_Drag, 1);
        EXPECT_TRUE(s.shown(five[1]));
        EXPECT_FALSE(s.shown(five[2]));
        s.k.release();

        // A strip pressed but not moved stays.
        s.k.tap_at({0, -1.5f, 0});
        EXPECT_TRUE(s.shown(s.strip_2));

        s.k.press_at({0, -1.5f, 0});
        s.k.move_along({0, -1.5f, 0}, {1, -1.5f, 0}, 4);
        s.k.release();
        EXPECT_FALSE(s.strip_2->active_self());
        EXPECT_EQ(gm.G_Count_Shape_Drag, 0);
        EXPECT_FALSE(s.shown(five[1]));
        EXPECT_TRUE(s.shown(five[2]));
        EXPECT_EQ(gm.loading_task, 1);
        s.k.advance(0.9);
        EXPECT_FALSE(s.shown(five[4]));
        s.k.advance(0.2);
        EXPECT_TRUE(s.shown(five[4]));
        EXPECT_FLOAT_EQ(five[3]->transform().local_position().x, 2.9f);

        int swipes = 0;
        for (auto& p : s.k.audio.history()) swipes += p.clip == "swipe";
        EXPECT_EQ(swipes, 2);
    }
}

}  // namespace
