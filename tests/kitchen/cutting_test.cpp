#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "game/core/game_manager.h"
#include "game/interaction/drag_main_knife.h"
#include "game/kitchens/cutting/drag_main_knife_onion.h"
#include "game/interaction/knife_coll.h"
#include "game/kitchens/cutting/knife_coll_onion.h"
#include "game/kitchens/cutting/berry_cutting_main.h"
#include "game/kitchens/cutting/berry_flower_swipe.h"
#include "game/kitchens/cutting/controller.h"
#include "game/kitchens/cutting/for_count_handler.h"
#include "game/kitchens/cutting/onion_cutting_main.h"
#include "game/kitchens/cutting/tomato_flower_swipe.h"
#include "game/kitchens/cutting/tomato_rotate_swipe.h"
#include "interaction/fixture.h"

namespace {

using namespace engine;
using fixture::Kitchen;
using game::GameManager;

GameManager& gm() { return GameManager::Instance(); }

// Where the knife rests, and the first bar's column; bar n stands 0.8 to the right of bar n - 1.
// Its seven marks run from y 1.5 down to -1.5.
constexpr Vec3 kKnifeRest{-5, -2.5f, 0};
constexpr float kFirstBarX = -3;
constexpr float kMarkTop = 1.5f, kMarkStep = 0.5f;

float bar_x(int task) { return kFirstBarX + 0.8f * static_cast<float>(task - 1); }
float mark_y(int mark) { return kMarkTop - kMarkStep * static_cast<float>(mark - 1); }

// One stage of a cutting scene: a knife over `tasks` bars, and the vegetable's pictures, one
// more than the cuts (picture k shows the vegetable after k cuts).
struct Stage {
    Ref<GameObject> group, knife, knife_drag;
    std::vector<Ref<GameObject>> pictures, bars, knives;
    std::vector<std::vector<Ref<GameObject>>> marks;
    Ref<AudioSource> cut_s;

    bool mark_lit(int task, int mark) const {
        return marks[task - 1][mark - 1]->component<SpriteRenderer>()->enabled();
    }
    bool mark_armed(int task, int mark) const { return marks[task - 1][mark - 1]->component<BoxCollider>()->enabled(); }
    int lit(int task) const {
        int n = 0;
        for (int m = 1; m <= 7; ++m) n += mark_lit(task, m);
        return n;
    }
    // The picture on show; -1 when none or more than one is.
    int picture() const {
        int shown = -1;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i]->active_self()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown < 0 ? -1 : shown;
    }
};

template <class Knife, class Receiver>
Stage build_stage(Kitchen& k, const std::string& name, int tasks, int knife_tasks) {
    Stage s;
    s.group = k.plain(name);
    for (int p = 0; p <= tasks; ++p) {
        auto picture = k.plain(name + "_picture_" + std::to_string(p), p == 0);
        picture->transform().set_parent(&s.group.get());
        s.pictures.push_back(picture);
    }
    s.knife = k.item(name + "_Knife", kKnifeRest);
    s.knife->transform().set_parent(&s.group.get());
    s.cut_s = s.knife->add_component<AudioSource>();
    s.cut_s->clip = "knife_chop";
    k.audio.set_clip_length("knife_chop", 0.14);
    s.knife_drag = k.plain(name + "_Knife_Drag");
    s.knife_drag->transform().set_parent(&s.knife.get(), false);
    auto drag = s.knife->template add_component<Knife>();
    drag->Knife_Drag = s.knife_drag;

    for (int n = 1; n <= tasks; ++n) {
        auto bar = k.plain(name + "_bar_" + std::to_string(n), false);
        bar->transform().set_parent(&s.group.get());
        s.marks.emplace_back();
        for (int m = 1; m <= 7; ++m) {
            auto mark = k.item(name + "_mark_" + std::to_string(n) + "_" + std::to_string(m), {bar_x(n), mark_y(m), 0});
            mark->transform().set_parent(&bar.get());
            mark->tag = "bar";
            mark->component<BoxCollider>()->size = {0.2f, 0.2f, 1};
            mark->component<BoxCollider>()->set_enabled(m == 1);
            mark->component<SpriteRenderer>()->set_enabled(false);
            s.marks.back().push_back(mark);
        }
        s.bars.push_back(bar);
        // The blade: a small box where the knife is held.
        auto blade = k.item("Drag_knife_" + std::to_string(n), kKnifeRest);
        blade->transform().set_parent(&s.knife.get());
        blade->component<BoxCollider>()->size = {0.2f, 0.2f, 1};
        blade->set_active(false);
        s.knives.push_back(blade);
    }
    for (int n = 1; n <= tasks; ++n) {
        auto i = static_cast<std::size_t>(n - 1);
        auto r = s.knives[i]->template add_component<Receiver>();
        r->Game_Object = s.knives[i]->name;
        r->Current_Loading_Bar = s.bars[i];
        r->Loading_Bar_Piece = s.marks[i];
        r->Current_Item = s.pictures[i];
        r->Next_Item = s.pictures[i + 1];
        r->Current_knife = s.knives[i];
        r->Cut_s = s.cut_s;
        if (n < tasks) {
            r->Next_knife = s.knives[i + 1];
            r->Next_Bar = s.bars[i + 1];
        }
    }
    // The knife's task fields, 1 to knife_tasks.
    for (int n = 1; n <= std::min(tasks, knife_tasks); ++n) {
        auto i = static_cast<std::size_t>(n - 1);
        game::Knife_Drag_Core::Task_Fields f = drag->Fields_Of(n);
        *f.knife = s.knives[i];
        *f.bar = s.bars[i];
        *f.pieces = s.marks[i];
    }
    return s;
}

// The hand that holds the knife.
struct Knife_Hand {
    Kitchen& k;
    Vec3 at = kKnifeRest;

    void press() {
        at = kKnifeRest;
        k.press_at(at);
    }
    void go(Vec3 to, int steps = 20) {
        k.move_along(at, to, steps);
        at = to;
    }
    // Brings the held knife just above the task's bar and draws it down until it is past mark
    // `marks` but short of the next one (the blade and a mark touch within 0.2 of each other).
    void down_the_bar(int task, int marks) {
        go({bar_x(task) - 1, kMarkTop + 0.6f, 0});
        go({bar_x(task), kMarkTop + 0.6f, 0}, 10);
        go({bar_x(task), mark_y(marks) - 0.15f, 0}, 10 * marks);
    }
    void cut(int task) {
        press();
        down_the_bar(task, 7);
        k.release();
        k.advance(0.2);
    }
};

// The vegetable cutting scene in small: the onion stage with nine bars, the tomato stage with
// seven, waiting off to the left (the onion's things leave to the right).
struct Cutting_Scene {
    Kitchen k;
    test_support::LogCapture log;
    Knife_Hand hand{k};
    Ref<game::Cutting_Scene_Main> main;
    Ref<GameObject> next_btn;
    Stage onion, tomato;

    Cutting_Scene() {
        next_btn = k.plain("Next_Btn");
        next_btn->add_component<RectTransform>()->anchored_position = {300, -150};
        onion = build_stage<game::Drag_Main_Knife_Onion, game::Knife_Coll_1_Onion>(k, "Onion_Items", 9, 9);
        onion.group->add_component<game::For_Count_Handler>()->Assingn_No = 1;
        onion.group->add_component<game::Onion_Cutting_Main>();
        tomato = build_stage<game::Drag_Main_Knife_Onion, game::Knife_Coll_1_Onion>(k, "Tomato_Items", 7, 9);
        tomato.group->add_component<game::For_Count_Handler>()->Assingn_No = 2;
        tomato.group->add_component<game::Berry_Cutting_Main>();
        tomato.group->transform().set_local_position({-10, 0, 0});
        tomato.group->set_active(false);

        auto controller = k.plain("Cutting_Scene_Main");
        main = controller->add_component<game::Cutting_Scene_Main>();
        main->Onion_Items = onion.group;
        main->Tomato_Items = tomato.group;
        main->Next_Btn = next_btn;
        main->Tomato_Knife = tomato.knife;
        main->Celebration_S = controller->add_component<AudioSource>();
        main->Celebration_S->clip = "celebration_1";
        k.audio.set_clip_length("celebration_1", 1.4);
        k.frames(2);
    }
    float next_x() const { return next_btn->component<RectTransform>()->anchored_position.x; }
};

}  // namespace

// A stroke broken off loses its marks: the vegetable stays whole and the bar starts again from
// its first mark, however far down the next stroke begins.
TEST(VegetableCutting, KnifeLetGoAfterSixMarksCutsNothingAndTheNextStrokeStartsAtTheTop) {
    Cutting_Scene s;
    ASSERT_EQ(gm().loading_task, 1);
    ASSERT_EQ(gm().G_Count, 1);

    s.hand.press();
    EXPECT_TRUE(s.onion.bars[0]->active_self());
    EXPECT_TRUE(s.onion.knives[0]->active_self());
    s.hand.down_the_bar(1, 6);
    EXPECT_EQ(gm().loading_count, 6);
    EXPECT_EQ(s.onion.lit(1), 6);
    EXPECT_TRUE(s.onion.mark_armed(1, 7));
    s.k.release();

    EXPECT_EQ(gm().loading_count, 0);
    EXPECT_EQ(gm().loading_task, 1);
    EXPECT_EQ(s.onion.picture(), 0);
    EXPECT_FALSE(s.onion.bars[0]->active_self());
    EXPECT_EQ(s.onion.lit(1), 0);
    for (int m = 1; m <= 7; ++m) EXPECT_EQ(s.onion.mark_armed(1, m), m == 1) << m;

    // A stroke over the lower half of the bar only: nothing is cut.
    s.hand.press();
    s.hand.go({bar_x(1) + 1, mark_y(4) + 0.1f, 0});
    s.hand.go({bar_x(1), mark_y(4) + 0.1f, 0}, 10);
    s.hand.go({bar_x(1), mark_y(7) - 0.4f, 0}, 30);
    EXPECT_EQ(gm().loading_count, 0);
    EXPECT_EQ(s.onion.lit(1), 0);
    s.k.release();

    // One whole stroke from the top cuts.
    s.hand.cut(1);
    EXPECT_EQ(s.onion.picture(), 1);
    EXPECT_EQ(gm().loading_task, 2);
    EXPECT_EQ(gm().loading_count, 0);
}

// Only the next mark can be touched: the knife drawn back over the marks, or up the bar from
// below, passes over them without a count.
TEST(VegetableCutting, ABackwardSweepTouchesNothing) {
    Cutting_Scene s;

    s.hand.press();
    s.hand.go({bar_x(1) - 1, mark_y(7) - 0.6f, 0});
    s.hand.go({bar_x(1), mark_y(7) - 0.6f, 0}, 10);
    s.hand.go({bar_x(1), mark_y(1) - 0.35f, 0}, 60);
    EXPECT_EQ(gm().loading_count, 0);
    EXPECT_EQ(s.onion.lit(1), 0);
    s.k.release();

    s.hand.press();
    s.hand.down_the_bar(1, 4);
    ASSERT_EQ(gm().loading_count, 4);
    s.hand.go({bar_x(1), mark_y(1), 0}, 40);
    EXPECT_EQ(gm().loading_count, 4);
    EXPECT_EQ(s.onion.lit(1), 4);

    // Down again in the same stroke: the count goes on from the fifth mark and cuts.
    s.hand.go({bar_x(1), mark_y(7) - 0.15f, 0}, 60);
    EXPECT_EQ(gm().loading_task, 2);
    EXPECT_EQ(s.onion.picture(), 1);
    s.k.release();
}

// Nine cuts through the onion, and only then the tomato comes; its seventh cut ends the scene.
TEST(VegetableCutting, OnionChangesOverAfterItsNinthCutAndTheTomatoEndsAfterItsSeventh) {
    Cutting_Scene s;
    for (int task = 1; task <= 8; ++task) s.hand.cut(task);
    EXPECT_EQ(s.onion.picture(), 8);
    EXPECT_EQ(gm().loading_task, 9);
    s.k.advance(3);
    EXPECT_TRUE(s.onion.group->active_self());
    EXPECT_FALSE(s.tomato.group->active_self());

    s.hand.cut(9);
    EXPECT_EQ(s.onion.picture(), 9);
    s.k.advance(1.6);
    EXPECT_FALSE(s.onion.group->active_self());
    EXPECT_TRUE(s.tomato.group->active_self());
    s.k.advance(0.6);
    EXPECT_EQ(s.tomato.group->transform().local_position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(gm().G_Count, 2);
    EXPECT_EQ(gm().loading_task, 1);

    for (int task = 1; task <= 6; ++task) s.hand.cut(task);
    EXPECT_EQ(s.tomato.picture(), 6);
    s.k.advance(3);
    EXPECT_EQ(s.next_x(), 300);
    EXPECT_FALSE(s.main->Celebration_S->is_playing());

    s.hand.cut(7);
    EXPECT_EQ(s.tomato.picture(), 7);
    EXPECT_TRUE(s.main->Celebration_S->is_playing());
    EXPECT_EQ(s.tomato.knife->transform().local_scale(), (Vec3{0, 0, 0}));
    s.k.advance(1.5);
    EXPECT_EQ(s.next_x(), -620);
    // The tomato knife has bars for nine cuts but the scene wires seven: letting it go after the
    // last cut finds no eighth bar, quietly.
    EXPECT_EQ(s.log.lines, std::vector<std::string>{});
}

namespace {

// The shaping scene's controller as the penne knife sees it.
struct Fake_Shape_Scene : Component, game::Shape_Knife_Step_Controller {
    Ref<GameObject> Next_Btn;
    Ref<GameObject> next_btn() const override { return Next_Btn; }
};

}  // namespace

// The penne of shape 5: the Next button comes after the second cut, with the third bar still
// shown while the knife has one; a knife with only the two bars it cuts has no next bar to show
// after its last cut, and that is no fault.
TEST(VegetableCutting, PenneKnifeBringsNextAfterTheSecondCut) {
    for (int bars : {5, 2}) {
        SCOPED_TRACE(std::to_string(bars) + " bars");
        Kitchen k;
        test_support::LogCapture log;
        Knife_Hand hand{k};
        auto next = k.plain("Next_Btn");
        next->add_component<RectTransform>()->anchored_position = {300, -150};
        k.plain("Glaze_Donut_Making_3_KX")->add_component<Fake_Shape_Scene>()->Next_Btn = next;
        Stage penne = build_stage<game::Drag_Main_Knife, game::Knife_Coll_1>(k, "Penne", bars, 5);
        k.frames(2);
        gm().loading_task = 1;

        hand.cut(1);
        k.advance(2);
        EXPECT_EQ(next->component<RectTransform>()->anchored_position.x, 300);

        hand.press();
        hand.down_the_bar(2, 7);
        k.advance(0.2);
        EXPECT_EQ(gm().loading_task, 3);
        if (bars > 2) {
            // The third bar shows itself while the knife is still held.
            EXPECT_TRUE(penne.bars[2]->active_self());
            EXPECT_TRUE(penne.knives[2]->active_self());
        }
        k.advance(1.5);
        EXPECT_EQ(next->component<RectTransform>()->anchored_position.x, -620);
        k.release();
        k.frames(2);
        EXPECT_EQ(log.lines, std::vector<std::string>{});
    }
}

namespace {

// A tomato on the board: its stalk on top, swiped away, and the tomato itself below it, which
// the stalk's swipe makes touchable. The tomato stage's starter holds the knife and its hint.
struct Tomato_Board {
    Kitchen k;
    Ref<GameObject> stalk, tomato, anim, hand, knife, knife_hint;
    Ref<game::Berry_Cutting_Main> stage;

    Tomato_Board() {
        anim = k.plain("Stalk_Anim", false);
        hand = k.plain("Hand");
        knife = k.plain("Knife_Main", false);
        knife_hint = k.plain("Knife_Indication", false);
        stage = k.plain("Tomato_Items")->add_component<game::Berry_Cutting_Main>();
        stage->Knife_Main = knife;
        stage->Knife_Indication = knife_hint;
        tomato = k.item("Tomato", {0, -0.5f, 0});
        tomato->component<BoxCollider>()->size = {0, 0, 0};
        stalk = k.item("Tomato_Stalk", {0, 1, 0});
        stalk->add_component<AudioSource>()->clip = "whoosh";
        k.audio.set_clip_length("whoosh", 0.6);
    }
    template <class Swipe>
    Ref<Swipe> swipe_on_stalk() {
        auto swipe = stalk->add_component<Swipe>();
        swipe->Anim_Object = anim;
        swipe->Hand = hand;
        swipe->Swipe_s = stalk->component<AudioSource>();
        return swipe;
    }
    int swishes() const {
        int n = 0;
        for (auto& p : k.audio.history()) n += p.object == "Tomato_Stalk";
        return n;
    }
};

}  // namespace

// The first move of a swipe takes the part away for good with one swish; whatever the swipe
// brings comes 0.7 s later, however long the finger goes on moving.
TEST(VegetableCutting, ASwipedPartIsGoneForGoodAndBringsWhatFollows) {
    struct Case {
        const char* part;
        bool berry;  // Berry_Flower_Swipe brings the knife; Tomato_Flower_Swipe arms the tomato
    };
    for (Case c : {Case{"Tomato_Flower_Swipe", false}, Case{"Berry_Flower_Swipe", true}}) {
        SCOPED_TRACE(c.part);
        Tomato_Board b;
        if (c.berry) {
            b.swipe_on_stalk<game::Berry_Flower_Swipe>();
        } else {
            b.swipe_on_stalk<game::Tomato_Flower_Swipe>()->Next_Item_BoxCollider = b.tomato;
        }
        b.k.frames(2);

        // Held still, nothing happens.
        b.k.press_at({0, 1, 0});
        b.k.frames(3);
        EXPECT_TRUE(b.stalk->component<SpriteRenderer>()->enabled());
        EXPECT_EQ(b.swishes(), 0);

        b.k.move_along({0, 1, 0}, {1.5f, 1.5f, 0}, 5);
        EXPECT_FALSE(b.stalk->component<SpriteRenderer>()->enabled());
        EXPECT_EQ(b.stalk->component<BoxCollider>()->size, (Vec3{0, 0, 0}));
        EXPECT_TRUE(b.anim->active_self());
        EXPECT_FALSE(b.hand->active_self());
        EXPECT_EQ(b.swishes(), 1);
        b.k.advance(0.6);
        EXPECT_FALSE(b.knife->active_self());
        EXPECT_EQ(b.tomato->component<BoxCollider>()->size, (Vec3{0, 0, 0}));

        b.k.advance(0.2);
        EXPECT_EQ(b.knife->active_self(), c.berry);
        EXPECT_EQ(b.knife_hint->active_self(), c.berry);
        EXPECT_EQ(b.hand->active_self(), !c.berry);
        EXPECT_EQ(b.tomato->component<BoxCollider>()->size, (c.berry ? Vec3{0, 0, 0} : Vec3{1.8f, 1.9f, 0}));
        b.k.move_to({2, 2, 0});
        EXPECT_EQ(b.swishes(), 1);
        b.k.release();

        // A new press where the stalk went no longer reaches it.
        Vec3 left_at = b.stalk->transform().position();
        b.k.press_at(left_at);
        b.k.move_to({-2, 0, 0});
        b.k.release();
        EXPECT_EQ(b.stalk->transform().position(), left_at);
        EXPECT_EQ(b.swishes(), 1);
    }
}

// A long skin swipe, let go, and the onion touched at once: the touch lays it down and takes its
// hint away for good; nothing left over from the swipe makes it touchable again or brings the hand
// back.
TEST(VegetableCutting, TheTouchAfterALongSwipeStaysDone) {
    Tomato_Board b;
    b.swipe_on_stalk<game::Tomato_Flower_Swipe>()->Next_Item_BoxCollider = b.tomato;
    auto turn = b.tomato->add_component<game::Tomato_Rotate_Swipe>();
    turn->Rotate_Z = -30;
    turn->Hand = b.hand;
    turn->Swipe_s = b.stalk->component<AudioSource>();
    turn->Knife_Main = b.knife;
    turn->Knife_Indication = b.knife_hint;
    b.k.frames(2);

    b.k.press_at({0, 1, 0});
    b.k.move_along({0, 1, 0}, {3, 2.5f, 0}, 60);
    b.k.release();
    ASSERT_EQ(b.tomato->component<BoxCollider>()->size, (Vec3{1.8f, 1.9f, 0}));

    b.k.tap_at({0.2f, -0.6f, 0});
    EXPECT_TRUE(b.knife->active_self());
    b.k.advance(1.5);
    EXPECT_EQ(b.tomato->component<BoxCollider>()->size, (Vec3{0, 0, 0}));
    EXPECT_FALSE(b.hand->active_self());
    EXPECT_EQ(b.swishes(), 2);
}

// The tomato turns over at the touch and the knife comes; it does not follow the finger.
TEST(VegetableCutting, TouchedTomatoTurnsOnceAndBringsTheKnife) {
    Tomato_Board b;
    b.tomato->component<BoxCollider>()->size = {1.8f, 1.9f, 0};
    auto turn = b.tomato->add_component<game::Tomato_Rotate_Swipe>();
    turn->Rotate_Z = -30;
    turn->Hand = b.hand;
    turn->Swipe_s = b.stalk->component<AudioSource>();
    turn->Knife_Main = b.knife;
    turn->Knife_Indication = b.knife_hint;
    b.k.frames(2);

    b.k.press_at({0.2f, -0.6f, 0});
    EXPECT_EQ(b.tomato->transform().local_euler().z, -30);
    EXPECT_TRUE(b.knife->active_self());
    EXPECT_TRUE(b.knife_hint->active_self());
    EXPECT_FALSE(b.hand->active_self());
    EXPECT_EQ(b.swishes(), 1);
    b.k.move_along({0.2f, -0.6f, 0}, {2, 1, 0}, 5);
    EXPECT_EQ(b.tomato->transform().position(), (Vec3{0, -0.5f, 0}));
    b.k.release();
    EXPECT_EQ(b.tomato->transform().position(), (Vec3{0, -0.5f, 0}));

    // Touched once: a second touch finds nothing there.
    b.k.tap_at({0.2f, -0.6f, 0});
    EXPECT_EQ(b.swishes(), 1);
}
