#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/animation.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/wave.h"
#include "game/kitchens/rolling/drags.h"
#include "game/kitchens/rolling/controller.h"
#include "game/kitchens/rolling/dough_making_complete_anim_donut_kx.h"
#include "interaction/fixture.h"

namespace {

using namespace engine;
using fixture::Kitchen;
using fixture::LogCapture;
using game::GameManager;

// The rolling bar: three seconds of rolling, the dough's picture changing at one and two seconds.
constexpr float kBarSeconds = 3;

// A small rolling board: the pin over the dough, bounded to a 4 x 2 rectangle round the middle,
// the bar (hidden until the first press) whose events reach the listener on its fill, and the
// Next button parked off screen.
struct Rolling_Board {
    Kitchen k;
    Ref<GameObject> pin, dough, bar_panel, bar, roll_sound, hand, hand_1, next;
    Ref<game::Drag_Generic_Rolling_Pin_Donut_KX> drag;
    Ref<Animator> bar_anim, dough_anim;
    Ref<WaveEffect> wave;

    Rolling_Board() {
        next = k.plain("Next_Btn");
        next->add_component<RectTransform>()->anchored_position = {300, -150};
        k.plain("Pasta_Making_3_Main_KX")->add_component<game::Pasta_Making_3_Main_KX>()->Next_Btn = next;

        dough = k.item("Dough_1", {0, -0.5f, 5});
        dough->component<SpriteRenderer>()->sprite = "dough_ball";
        dough_anim = dough->add_component<Animator>();
        auto squash = std::make_shared<AnimationClip>();
        squash->loop = true;
        squash->tracks.push_back({"", AnimProperty::LocalScaleY, {{0, 1}, {0.5f, 0.9f}, {1, 1}}});
        dough_anim->states.push_back({"squash", squash});
        dough_anim->set_enabled(false);
        wave = dough->add_component<WaveEffect>();
        wave->enabled = false;
        auto picture = [&](const char* name, const char* sprite) {
            auto o = k.plain(name);
            o->add_component<SpriteRenderer>()->sprite = sprite;
            return o;
        };
        auto first = picture("Dough_Change", "dough_roll_1");
        auto second = picture("Ch_Dough_Sprite_1", "dough_roll_2");
        auto third = picture("Ch_Dough_Sprite_2", "dough_roll_3");

        bar_panel = k.plain("Loading_All_Item", false);
        bar = k.plain("Front_Loading");
        bar->transform().set_parent(bar_panel.try_get());
        auto fill = std::make_shared<AnimationClip>();
        fill->duration = kBarSeconds;
        fill->tracks.push_back({"", AnimProperty::LocalScaleX, {{0, 0}, {kBarSeconds, 1}}});
        fill->events = {{1, "Change_Dough_Sprite_Function_1"},
                        {2, "Change_Dough_Sprite_Function_2"},
                        {kBarSeconds, "Stop_Rolling"}};
        bar_anim = bar->add_component<Animator>();
        bar_anim->states.push_back({"fill", fill});
        bar_anim->set_enabled(false);

        roll_sound = k.plain("roll_drag_s", false);
        hand = k.plain("Hand");
        hand_1 = k.plain("Hand_1");
        pin = k.item("rolling-pin 1", {0, 0, -1});
        drag = pin->add_component<game::Drag_Generic_Rolling_Pin_Donut_KX>();
        drag->Dough_1 = dough;
        drag->Dough_Change = first;
        drag->Front_Loading = bar;
        drag->Loading_All_Item = bar_panel;
        drag->roll_drag_s = roll_sound;
        drag->Hand = hand;
        drag->Hand_1 = hand_1;
        drag->Shows_Bar_And_Sound = true;
        drag->max_x = 2;
        drag->min_x = -2;
        drag->max_y = 1;
        drag->min_y = -1;

        auto done = bar->add_component<game::Dough_Making_Complete_Anim_Donut_KX>();
        done->Rolling_Pin = pin;
        done->Dough_1 = dough;
        done->Next_Btn = next;
        done->Hand = hand;
        done->Main_Dough = dough;
        done->Ch_Dough_Sprite_1 = second;
        done->Ch_Dough_Sprite_2 = third;
        done->drag_roll_s = roll_sound;
        k.frames(1);
    }

    float bar_seconds() const { return bar_anim->normalized_time() * kBarSeconds; }
    Vec3 pin_at() const { return pin->transform().position(); }
    std::string dough_picture() const { return dough->component<SpriteRenderer>()->sprite; }
    float next_x() const { return next->component<RectTransform>()->anchored_position.x; }

    // Rolls back and forth across the dough, one frame per step, while held.
    void roll(int frames) {
        for (int i = 1; i <= frames; ++i) k.move_to({1.5f * std::sin(0.2f * i), 0, 0});
    }
};

TEST(Rolling, APinHeldStillStopsTheBarAndADragPastTheEdgeStopsAtItAndStillRolls) {
    Rolling_Board b;
    b.k.press_at({0, 0, 0});
    EXPECT_TRUE(b.bar_panel->active_self());
    EXPECT_TRUE(b.roll_sound->active_self());

    b.k.move_along({0, 0, 0}, {1, 0, 0}, 30);
    float rolled = b.bar_seconds();
    EXPECT_NEAR(rolled, 0.5f, 0.05f);
    EXPECT_TRUE(b.wave->enabled);
    EXPECT_TRUE(b.dough_anim->enabled());

    // The finger rests on the pin: nothing moves, nothing fills.
    for (int i = 0; i < 60; ++i) b.k.move_to({1, 0, 0});
    EXPECT_FLOAT_EQ(b.bar_seconds(), rolled);
    EXPECT_FALSE(b.wave->enabled);
    EXPECT_FALSE(b.dough_anim->enabled());

    // A fling far past the right edge: the pin stops on the edge, and that frame rolled.
    b.k.move_to({6, 0, 0});
    EXPECT_EQ(b.pin_at(), (Vec3{2, 0, 0}));
    EXPECT_TRUE(b.wave->enabled);
    float after_fling = b.bar_seconds();
    EXPECT_GT(after_fling, rolled);
    // Out there, going up slides it along the edge into the corner, which rolls too.
    b.k.move_to({6, 3, 0});
    EXPECT_EQ(b.pin_at(), (Vec3{2, 1, 0}));
    EXPECT_GT(b.bar_seconds(), after_fling);

    // Let go, the pin stays where it is, the hint comes back and the rolling sound stops.
    b.k.release();
    b.k.frames(30);
    EXPECT_EQ(b.pin_at(), (Vec3{2, 1, 0}));
    EXPECT_TRUE(b.hand->active_self());
    EXPECT_FALSE(b.hand_1->active_self());
    EXPECT_FALSE(b.roll_sound->active_self());
    EXPECT_FALSE(b.bar_anim->enabled());
}

TEST(Rolling, TheDoughTakesItsFirstRolledPictureAtTheFirstPressOnly) {
    Rolling_Board b;
    EXPECT_EQ(b.dough_picture(), "dough_ball");
    b.k.press_at({0, 0, 0});
    EXPECT_EQ(b.dough_picture(), "dough_roll_1");
    b.roll(70);
    EXPECT_EQ(b.dough_picture(), "dough_roll_2");
    b.k.release();

    // Pressing again, many times, never brings the first picture back.
    for (int press = 0; press < 3; ++press) {
        b.k.press_at(b.pin_at());
        EXPECT_EQ(b.dough_picture(), "dough_roll_2");
        b.k.release();
    }
}

TEST(Rolling, AFullBarSendsThePinAwayAndSlidesNextIn) {
    Rolling_Board b;
    b.k.press_at({0, 0, 0});
    b.roll(static_cast<int>(kBarSeconds * 60) + 2);
    EXPECT_EQ(b.dough_picture(), "dough_roll_3");
    EXPECT_FALSE(b.pin->component<game::Drag_Generic_Rolling_Pin_Donut_KX>());
    EXPECT_FALSE(b.hand->active_self());
    EXPECT_FALSE(b.roll_sound->active_self());

    // The finger still on the screen moves the pin no more: it rolls away down, and the dough rests.
    b.roll(60);
    b.k.release();
    EXPECT_NEAR(b.pin->transform().local_position().y, -10, 1e-4);
    EXPECT_FALSE(b.wave->enabled);
    EXPECT_FALSE(b.dough_anim->enabled());
    EXPECT_FALSE(b.hand->active_self());
    b.k.advance(0.6);
    EXPECT_FLOAT_EQ(b.next_x(), -620);
}

TEST(Rolling, NextLoadsTheShapingSceneOfTheChosenShapeAndNothingForAnUnknownShape) {
    struct Case {
        int shape;
        std::optional<std::string> scene;
    };
    const Case cases[] = {
        {1, "4a_Pasta_Dough_Shape123"},
        {2, "4a_Pasta_Dough_Shape123"},
        {3, "4a_Pasta_Dough_Shape123"},
        {4, "4b_Pasta_Dough_Shape45"},
        {5, "4b_Pasta_Dough_Shape45"},
        {6, "4c_Pasta_making_Shape6"},
        {0, std::nullopt},
        {7, std::nullopt},
        {-1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        Rolling_Board b;
        LogCapture log;
        for (const char* name : {"4a_Pasta_Dough_Shape123", "4b_Pasta_Dough_Shape45", "4c_Pasta_making_Shape6"})
            b.k.w.scenes().add(name, [](World&) {});
        GameManager::Instance().G_Pasta_Shape = c.shape;

        game::Pasta_Making_3_Main_KX::_inst->Next_Btn_F();
        b.k.frames(1);
        if (c.scene) {
            EXPECT_EQ(b.k.w.scenes().active_name(), *c.scene);
        } else {
            EXPECT_EQ(b.k.w.scenes().active_name(), "");
            EXPECT_TRUE(log.mentions("no shaping scene for pasta shape " + std::to_string(c.shape)));
        }
    }
    GameManager::Instance().G_Pasta_Shape = 0;
}

}  // namespace
