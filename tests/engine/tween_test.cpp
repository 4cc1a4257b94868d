/*
 * Plays tweens in worlds stepped by hand and compares the driven property, the handle's state and
 * the callback counts with values worked out from the elapsed time. A tween is made by a free
 * function that returns a handle, options are chained onto that handle, and World::step then moves
 * it. Values in mid-flight are compared with a tolerance, while most end values must match
 * exactly, because a finished tween has to land on the number it was given. The ease curves are
 * checked first, on their own, since the later results build on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ease.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// Converts seconds to whole frames, rounding to the nearest. Plain truncation could lose a frame
// when a product such as 11.9 * 60 comes out just under 714, and many checks here depend on the
// exact frame.
void run(World& w, double seconds) {
    int frames = int(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) w.step(kFrame);
}

using test_support::LogCapture;

}  // namespace

// --- Eases ---

TEST(Ease, EveryEaseMatchesItsPennerCurve) {
    struct Case {
        Ease ease;
        const char* name;
        float at[3];  // at t = 0.2, 0.5, 0.7
    };
    // The numbers follow from the curve formulas. InQuad at 0.7 is 0.7 * 0.7 = 0.49. InOutQuad
    // uses 2t² in the first half, so 0.2 gives 0.08, and 1 - 2(1 - t)² in the second, so 0.7 gives
    // 0.82. InExpo at 0.2 is 2 to the power 10 * 0.2 - 10 = -8, or 0.00390625.
    const Case cases[] = {
        {Ease::Linear, "Linear", {0.2f, 0.5f, 0.7f}},
        {Ease::InSine, "InSine", {0.04894348f, 0.2928932f, 0.5460095f}},
        {Ease::OutSine, "OutSine", {0.309017f, 0.7071068f, 0.8910065f}},
        {Ease::InOutSine, "InOutSine", {0.0954915f, 0.5f, 0.7938926f}},
        {Ease::InQuad, "InQuad", {0.04f, 0.25f, 0.49f}},
        {Ease::OutQuad, "OutQuad", {0.36f, 0.75f, 0.91f}},
        {Ease::InOutQuad, "InOutQuad", {0.08f, 0.5f, 0.82f}},
        {Ease::InCubic, "InCubic", {0.008f, 0.125f, 0.343f}},
        {Ease::OutCubic, "OutCubic", {0.488f, 0.875f, 0.973f}},
        {Ease::InOutCubic, "InOutCubic", {0.032f, 0.5f, 0.892f}},
        {Ease::InQuart, "InQuart", {0.0016f, 0.0625f, 0.2401f}},
        {Ease::OutQuart, "OutQuart", {0.5904f, 0.9375f, 0.9919f}},
        {Ease::InOutQuart, "InOutQuart", {0.0128f, 0.5f, 0.9352f}},
        {Ease::InQuint, "InQuint", {0.00032f, 0.03125f, 0.16807f}},
        {Ease::OutQuint, "OutQuint", {0.67232f, 0.96875f, 0.99757f}},
        {Ease::InOutQuint, "InOutQuint", {0.00512f, 0.5f, 0.96112f}},
        {Ease::InExpo, "InExpo", {0.00390625f, 0.03125f, 0.125f}},
        {Ease::OutExpo, "OutExpo", {0.75f, 0.96875f, 0.9921875f}},
        {Ease::InOutExpo, "InOutExpo", {0.0078125f, 0.5f, 0.96875f}},
        {Ease::InCirc, "InCirc", {0.0202041f, 0.1339746f, 0.2858572f}},
        {Ease::OutCirc, "OutCirc", {0.6f, 0.8660254f, 0.9539392f}},
        {Ease::InOutCirc, "InOutCirc", {0.04174243f, 0.5f, 0.9f}},
        // Back overshoots by the classic 1.70158: -0.0877 at half way in.
        {Ease::InBack, "InBack", {-0.04645056f, -0.0876975f, 0.09286774f}},
        {Ease::OutBack, "OutBack", {0.7058022f, 1.087697f, 1.0802f}},
        {Ease::InOutBack, "InOutBack", {-0.09255566f, 0.5f, 1.078833f}},
        {Ease::InElastic, "InElastic", {-0.001953125f, -0.015625f, 0.125f}},
        {Ease::OutElastic, "OutElastic", {1.125f, 1.015625f, 1.003906f}},
        {Ease::InOutElastic, "InOutElastic", {-0.00390625f, 0.5f, 0.9760611f}},
        {Ease::InBounce, "InBounce", {0.06f, 0.234375f, 0.319375f}},
        {Ease::OutBounce, "OutBounce", {0.3025f, 0.765625f, 0.930625f}},
        {Ease::InOutBounce, "InOutBounce", {0.11375f, 0.5f, 0.955f}},
    };
    // Ties the table to the enum: a new ease placed before InOutBounce fails here until it gets a
    // row. This works only while InOutBounce is the last value and the numbering starts at 0
    // without gaps.
    ASSERT_EQ(std::size(cases), std::size_t(Ease::InOutBounce) + 1);
    // 0.2 and 0.7 lie in different halves, so both branches of each InOut curve are reached. They
    // are also not mirror images of each other, which 0.3 and 0.7 would be.
    const float ts[3] = {0.2f, 0.5f, 0.7f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ends are exact, and times outside 0..1 are held at the ends.
        EXPECT_EQ(ease(c.ease, 0.0f), 0.0f);
        // Exactness is a real demand for some curves: the bare InExpo formula gives 2 to the power
        // -10 at t = 0, about 0.001, and not 0.
        EXPECT_EQ(ease(c.ease, 1.0f), 1.0f);
        EXPECT_EQ(ease(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(ease(c.ease, 1.5f), 1.0f);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(ease(c.ease, ts[i]), c.at[i], 2e-6f) << "t = " << ts[i];
    }
}

// --- Timing ---

TEST(Tween, AdvancesFromTheNextFrameAndLandsExactlyOnTheEnd) {
    World w;
    auto o = w.create("box");
    auto parent = w.create("shelf");
    o->transform().set_parent(parent.try_get(), false);
    // The parent sits away from the origin, so a tween that mixed up local and world positions
    // would end 10 units off.
    parent->transform().set_local_position({10, 0, 0});

    // The end values are chosen so that a + (b - a) * 1 would miss them in float.
    const Vec3 to{0.3f, -2.7f, 0.1f};
    int completed = 0;
    auto h = tween_local_move(*o, to, 1.0).ease(Ease::Linear).on_complete([&] { ++completed; });
    o->transform().set_local_position({0.1f, 0.1f, 0.1f});  // Start values are read when it starts.
    w.step(kFrame);
    // One frame of sixty has passed: 0.1 + (0.3 - 0.1) / 60 = 0.1033. Had the start been read when
    // the tween was made, x would be near 0.005.
    EXPECT_NEAR(o->transform().local_position().x, 0.1f + 0.2f / 60, 1e-6f);
    // With the step above this makes 59 frames, one short of the full second, so the tween must
    // still be running.
    run(w, 58.0 / 60);
    EXPECT_TRUE(h.active());
    EXPECT_EQ(completed, 0);
    w.step(kFrame);
    // Compared with == on purpose: the end value has to be assigned as given, not reached through
    // interpolation.
    EXPECT_EQ(o->transform().local_position(), to);
    EXPECT_FALSE(h.active());
    EXPECT_EQ(completed, 1);
    // A further second shows that the callback does not fire again and that the finished tween has
    // left the world's list.
    run(w, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(w.tweens().size(), 0u);
}

namespace {
// Starts a move from inside its own update, on the frame it is told to.
struct MovesOnFrame : Component {
    std::uint64_t frame = 2;
    void update() override {
        // Runs in the middle of frame 2, while the world is being stepped. A tween made here must
        // wait for frame 3, whatever the order of updates and tweens within a frame.
        if (world().frame() == frame) tween_local_move_x(game_object(), 6, 1.0).ease(Ease::Linear);
    }
};
}  // namespace

TEST(Tween, MadeDuringAFrameFirstMovesOnTheNext) {
    World w;
    auto o = w.create("box");
    o->add_component<MovesOnFrame>();
    run(w, 2.0 / 60);
    EXPECT_EQ(o->transform().local_position().x, 0);
    w.step(kFrame);
    // One frame of the move: 6 / 60 = 0.1.
    EXPECT_NEAR(o->transform().local_position().x, 0.1f, 1e-5f);
}

TEST(Tween, LoopKinds) {
    struct Case {
        const char* name;
        // How many times the move plays in total, not how often it is repeated; -1 never ends.
        int count;
        LoopType type;
        double at;  // seconds after the first frame
        float x;
        bool active;
        int completions;
    };
    // A linear move of x from 0 to 1 in 1 s.
    const Case cases[] = {
        {"restart goes round from the start", 2, LoopType::Restart, 1.25, 0.25f, true, 0},
        {"restart ends on the end value", 2, LoopType::Restart, 2.0, 1.0f, false, 1},
        {"yoyo comes back", 2, LoopType::Yoyo, 1.25, 0.75f, true, 0},
        {"an even yoyo ends on the start value", 2, LoopType::Yoyo, 2.0, 0.0f, false, 1},
        {"an odd yoyo ends on the end value", 3, LoopType::Yoyo, 3.0, 1.0f, false, 1},
        {"a count of 0 plays once", 0, LoopType::Yoyo, 1.0, 1.0f, false, 1},
        {"restart for ever", -1, LoopType::Restart, 40.25, 0.25f, true, 0},
        {"yoyo for ever", -1, LoopType::Yoyo, 41.25, 0.75f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        auto o = w.create("arrow");
        int completions = 0;
        auto h = tween_move_x(*o, 1, 1.0).ease(Ease::Linear).loops(c.count, c.type).on_complete([&] {
            ++completions;
        });
        run(w, c.at);
        EXPECT_NEAR(o->transform().position().x, c.x, 1e-4f);
        // A finished tween must sit exactly on its final value; one in mid-flight carries the
        // rounding of the summed frame times.
        if (!c.active) {
            EXPECT_EQ(o->transform().position().x, c.x);
        }
        EXPECT_EQ(h.active(), c.active);
        // Completion belongs to the whole run and not to each pass: two loops still give one call,
        // and an endless tween gives none.
        EXPECT_EQ(completions, c.completions);
    }
}

TEST(Tween, DelayWaitsThenReadsTheStartValue) {
    World w;
    auto o = w.create("plate");
    tween_scale_y(*o, 3, 1.0).ease(Ease::Linear).delay(0.5);
    run(w, 0.25);
    EXPECT_EQ(o->transform().local_scale().y, 1);
    // Changes the scale halfway through the delay. The tween has to pick up this 2 and forget the
    // 1 that was there when it was made.
    o->transform().set_local_scale({1, 2, 1});
    run(w, 0.25);
    // The 30 frames of delay are over, but no time has gone into the move itself, so the start
    // value still shows.
    EXPECT_EQ(o->transform().local_scale().y, 2);
    run(w, 0.5);
    // Halfway from 2 to 3. A start value of 1, read too early, would give 2 here.
    EXPECT_NEAR(o->transform().local_scale().y, 2.5f, 1e-4f);
    run(w, 0.5);
    EXPECT_EQ(o->transform().local_scale().y, 3);
}

TEST(Tween, SpeedBasedRotationSpinsWholeTurns) {
    World w;
    auto wheel = w.create("wheel");
    // -1080 degrees at 45 degrees a second: three turns in 24 s, never wrapped.
    auto h = tween_local_rotate(*wheel, {0, 0, -1080}, 45).speed_based().ease(Ease::Linear);
    run(w, 12);
    // The angle is kept as a running total: 12 s * 45 = 540 degrees. Wrapped into one turn it
    // would read -180, and the wheel could not count its turns.
    EXPECT_NEAR(wheel->transform().local_euler().z, -540, 0.01f);
    // 714 more frames, which leaves 6 of the 1440 that make 24 s.
    run(w, 11.9);
    EXPECT_TRUE(h.active());
    run(w, 0.1);
    EXPECT_EQ(wheel->transform().local_euler().z, -1080);
    EXPECT_FALSE(h.active());
}

TEST(Tween, DurationZeroAppliesAtOnce) {
    World w;
    auto button = w.create("Achievements Button");
    int completed = 0;
    auto h = tween_scale(*button, {0.85f, 0.85f, 0}, 0).on_complete([&] { ++completed; });
    EXPECT_EQ(button->transform().local_scale(), (Vec3{0.85f, 0.85f, 0}));
    // The scale is already set, yet the handle stays active until the next step. on_complete is
    // chained after the tween is made, so finishing on the spot would leave no time to attach the
    // callback.
    EXPECT_TRUE(h.active());
    w.step(kFrame);
    EXPECT_FALSE(h.active());
    EXPECT_EQ(completed, 1);

    // Given a delay, it snaps after the delay instead.
    auto other = w.create("panel");
    tween_scale(*other, {0, 0, 0}, 0).delay(0.5);
    // Read straight after the statement: with a delay chained on, not even a duration of 0 may
    // change the scale yet.
    EXPECT_EQ(other->transform().local_scale(), (Vec3{1, 1, 1}));
    // 27 frames, three short of the delay of 30.
    run(w, 0.45);
    EXPECT_EQ(other->transform().local_scale(), (Vec3{1, 1, 1}));
    run(w, 0.05);
    EXPECT_EQ(other->transform().local_scale(), (Vec3{0, 0, 0}));
}

TEST(Tween, RealtimeIgnoresTheTimeScale) {
    World w;
    auto a = w.create("game clock");
    auto b = w.create("real clock");
    // Game time stands still while each step still counts 1/60 s of real time, so only the
    // realtime tween can get anywhere.
    w.set_time_scale(0);
    tween_move_x(*a, 1, 0.5);
    tween_move_x(*b, 1, 0.5).realtime();
    run(w, 0.5);
    EXPECT_EQ(a->transform().position().x, 0);
    EXPECT_EQ(b->transform().position().x, 1);
}

// Every kind of tween drives its own property and lands on its end value.
TEST(Tween, EachKindDrivesItsProperty) {
    World w;
    auto parent = w.create("parent");
    // The parent is moved and turned so that world and local values differ. A tween that writes
    // the wrong one of the two then misses its end value.
    parent->transform().set_local_position({10, 5, 0});
    parent->transform().set_local_euler({0, 0, 30});
    auto o = w.create("item", parent);
    auto sprite = o->add_component<SpriteRenderer>();
    auto image = o->add_component<Image>();
    auto text = o->add_component<Text>();
    auto rect = o->add_component<RectTransform>();
    float value = 0;
    // Its alpha of 0.3 differs from the fade targets 0.1, 0.2 and 0.4 used further down, so each
    // fade has some way to go after the colour tween before it.
    const Color pink{1, 0.2f, 0.6f, 0.3f};

    // The tween is made through a function so that it starts only when its turn comes. All cases
    // share one object, and each begins where the one before left off: "move x" starts from the
    // 1.1 that "move" reached.
    struct Case {
        const char* name;
        std::function<TweenHandle()> make;
        std::function<bool()> landed;
    };
    auto& t = o->transform();
    // World positions and angles are compared with a tolerance, because they are converted through
    // the parent. Local values are stored as given and must be equal. In "rotate (world)", 90
    // degrees under a parent turned by 30 means a local angle of 60.
    const Case cases[] = {
        {"move", [&] { return tween_move(*o, {1.1f, 2.2f, 3.3f}, 1); },
         [&] { return distance(t.position(), {1.1f, 2.2f, 3.3f}) < 1e-4f; }},
        {"move x", [&] { return tween_move_x(*o, 7, 1); }, [&] { return std::abs(t.position().x - 7) < 1e-4f; }},
        {"move y", [&] { return tween_move_y(*o, -7, 1); }, [&] { return std::abs(t.position().y + 7) < 1e-4f; }},
        {"move z", [&] { return tween_move_z(*o, -1, 1); }, [&] { return std::abs(t.position().z + 1) < 1e-4f; }},
        {"local move", [&] { return tween_local_move(*o, {0.3f, 0.7f, 0.1f}, 1); },
         [&] { return t.local_position() == Vec3{0.3f, 0.7f, 0.1f}; }},
        {"local move x", [&] { return tween_local_move_x(*o, 0.9f, 1); }, [&] { return t.local_position().x == 0.9f; }},
        {"local move y", [&] { return tween_local_move_y(*o, 0.8f, 1); }, [&] { return t.local_position().y == 0.8f; }},
        {"local move z", [&] { return tween_local_move_z(*o, 0.7f, 1); }, [&] { return t.local_position().z == 0.7f; }},
        {"scale", [&] { return tween_scale(*o, {2, 3, 0}, 1); }, [&] { return t.local_scale() == Vec3{2, 3, 0}; }},
        {"scale x", [&] { return tween_scale_x(*o, 0.3f, 1); }, [&] { return t.local_scale().x == 0.3f; }},
        {"scale y", [&] { return tween_scale_y(*o, 0.6f, 1); }, [&] { return t.local_scale().y == 0.6f; }},
        {"scale z", [&] { return tween_scale_z(*o, 0.9f, 1); }, [&] { return t.local_scale().z == 0.9f; }},
        {"rotate (world)", [&] { return tween_rotate(*o, {0, 0, 90}, 1); },
         [&] { return std::abs(t.euler().z - 90) < 1e-4f && std::abs(t.local_euler().z - 60) < 1e-4f; }},
        {"local rotate", [&] { return tween_local_rotate(*o, {0, 0, -1080}, 1); },
         [&] { return t.local_euler() == Vec3{0, 0, -1080}; }},
        {"sprite colour", [&] { return tween_color(*sprite, pink, 1); }, [&] { return sprite->color == pink; }},
        {"image colour", [&] { return tween_color(*image, pink, 1); }, [&] { return image->color == pink; }},
        {"text colour", [&] { return tween_color(*text, pink, 1); }, [&] { return text->color == pink; }},
        {"sprite fade", [&] { return tween_fade(*sprite, 0.1f, 1); }, [&] { return sprite->color.a == 0.1f; }},
        {"image fade", [&] { return tween_fade(*image, 0.2f, 1); }, [&] { return image->color.a == 0.2f; }},
        {"text fade", [&] { return tween_fade(*text, 0.4f, 1); }, [&] { return text->color.a == 0.4f; }},
        {"fill", [&] { return tween_fill(*image, 0.3f, 1); }, [&] { return image->fill_amount == 0.3f; }},
        {"anchor", [&] { return tween_anchor(*rect, {-620, 672}, 1); },
         [&] { return rect->anchored_position == Vec2{-620, 672}; }},
        {"anchor x", [&] { return tween_anchor_x(*rect, 540, 1); }, [&] { return rect->anchored_position.x == 540; }},
        {"anchor y", [&] { return tween_anchor_y(*rect, -231, 1); }, [&] { return rect->anchored_position.y == -231; }},
        {"value", [&] { return tween_value(*sprite, 3, 0.1f, 1, [&](float v) { value = v; }); },
         [&] { return value == 0.1f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenHandle h = c.make();
        // Half the duration must not be enough. This holds only if the end value differs from what
        // the property had before, so choose the values of a new case with the earlier cases in
        // mind.
        run(w, 0.5);
        EXPECT_FALSE(c.landed()) << "it should still be on its way";
        run(w, 0.5);
        EXPECT_TRUE(c.landed());
        EXPECT_FALSE(h.active());
    }
}

TEST(Tween, JumpHopsAlongTheWay) {
    World w;
    auto star = w.create("star");
    // Two hops of height 2 within one second, so each takes 0.5 s and reaches its top halfway, at
    // 0.25 s.
    tween_jump(*star, {4, 0, 0}, 2, 2, 1).ease(Ease::Linear);
    run(w, 0.25);
    // The top of the first hop.
    EXPECT_NEAR(star->transform().position().x, 1, 1e-4f);
    EXPECT_NEAR(star->transform().position().y, 2, 1e-4f);
    run(w, 0.25);
    // The ground between the two hops, with the star halfway along x.
    EXPECT_NEAR(star->transform().position().y, 0, 1e-4f);
    run(w, 0.1);
    // 0.1 s into the second hop is u = 0.2 of it. The arc is 4 * height * u * (1 - u), here 4 * 2
    // * 0.2 * 0.8 = 1.28.
    EXPECT_NEAR(star->transform().position().y, 8 * 0.2f * 0.8f, 1e-4f);
    run(w, 0.4);
    EXPECT_EQ(star->transform().position(), (Vec3{4, 0, 0}));
}

// --- Control per handle and per object ---

TEST(Tween, KillStopsWhereItIsOrCompletesOnRequest) {
    World w;
    auto a = w.create("a");
    auto b = w.create("b");
    int a_done = 0, b_done = 0;
    auto ha = tween_move_x(*a, 1, 1).ease(Ease::Linear).on_complete([&] { ++a_done; });
    auto hb = tween_move_x(*b, 1, 1).ease(Ease::Linear).on_complete([&] { ++b_done; });
    run(w, 0.5);
    // A plain kill leaves x at 0.5 and does not call on_complete.
    ha.kill();
    hb.kill(true);
    // The tween ended with the call above, so this one must do nothing; b_done would otherwise
    // reach 2.
    hb.kill(true);
    EXPECT_NEAR(a->transform().position().x, 0.5f, 1e-4f);
    EXPECT_EQ(b->transform().position().x, 1);
    run(w, 1);
    EXPECT_NEAR(a->transform().position().x, 0.5f, 1e-4f);
    EXPECT_EQ(a_done, 0);
    EXPECT_EQ(b_done, 1);

    // Completing a tween still in its delay reads its start and lands on its end.
    auto c = w.create("c");
    tween_local_move_y(*c, 3, 1).delay(5);
    // The delay of 5 s has not even begun to run, since no step was made. The return value is the
    // number of tweens that were ended.
    EXPECT_EQ(kill_tweens(*c, true), 1);
    EXPECT_EQ(c->transform().local_position().y, 3);
}

TEST(Tween, PerObjectControlTouchesOnlyThatObject) {
    World w;
    auto a = w.create("a");
    auto b = w.create("b");
    auto sprite = a->add_component<SpriteRenderer>();
    tween_move_x(*a, 1, 1).ease(Ease::Linear);
    tween_fade(*sprite, 0, 1).ease(Ease::Linear);
    tween_move_x(*b, 1, 1).ease(Ease::Linear);
    // The fade was given the sprite, not the object, but it counts as a tween of the object that
    // carries the sprite. Pausing and killing by object rely on this.
    EXPECT_EQ(w.tweens().count_of(*a), 2u);

    run(w, 0.25);
    pause_tweens(*a);
    // Only b moves on, from 0.25 to 0.75; both tweens of a hold their values.
    run(w, 0.5);
    EXPECT_NEAR(a->transform().position().x, 0.25f, 1e-4f);
    EXPECT_NEAR(sprite->color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(b->transform().position().x, 0.75f, 1e-4f);

    // Accepts a reference as well as the object itself. The paused time is not made up: a goes on
    // from 0.25 and reaches 0.5 after another quarter second.
    resume_tweens(a->ref());
    run(w, 0.25);
    EXPECT_NEAR(a->transform().position().x, 0.5f, 1e-4f);

    EXPECT_EQ(kill_tweens(*a), 2);
    run(w, 0.25);
    EXPECT_NEAR(a->transform().position().x, 0.5f, 1e-4f);
    // One second of its own time has passed for b, so it finished undisturbed by what was done to
    // a.
    EXPECT_EQ(b->transform().position().x, 1);
}

namespace {
struct Counter : Component {
    int hits = 0;
};
}  // namespace

TEST(Tween, EndsQuietlyWithItsTarget) {
    World w;
    auto a = w.create("coin");
    auto owner = w.create("wallet")->add_component<Counter>();
    int completed = 0;
    auto ha = tween_move(*a, {5, 5, 0}, 1).on_complete([&] { ++completed; });
    // The callback reaches through owner, so a single call after the owner is destroyed would use
    // a dead reference. The tween has to end before its next update, not merely skip its
    // completion.
    auto hv = tween_value(*owner, 0, 1, 1, [&](float) { ++owner->hits; }).on_complete([&] { ++completed; });
    run(w, 0.5);
    destroy(a);
    destroy(owner);
    // Already inactive before the next step, so code that asks the handle right after destroy gets
    // the right answer.
    EXPECT_FALSE(ha.active());
    run(w, 1);
    EXPECT_FALSE(hv.active());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(w.tweens().size(), 0u);

    // Through a handle that is already dead, nothing happens at all.
    LogCapture log;
    // A dead target yields a handle that is not active, so callers can go on chaining or asking
    // without a check of their own. This call and the kill below may log only one line between
    // them.
    EXPECT_FALSE(tween_scale(Ref<GameObject>(a), {2, 2, 2}, 1).active());
    EXPECT_EQ(kill_tweens(Ref<GameObject>(a)), 0);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Tween, AThrowingCallbackIsLoggedNotFatal) {
    World w;
    auto o = w.create("bubble");
    LogCapture log;
    int after = 0;
    tween_move_x(*o, 1, 0.1).on_complete([] { throw std::runtime_error("popped"); });
    // Ends on the same step as the tween that throws. Its callback must still run, so one
    // exception may not cut short the rest of that step's tweens.
    tween_move_y(*o, 1, 0.1).on_complete([&] { ++after; });
    run(w, 0.2);
    EXPECT_EQ(after, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("popped"), std::string::npos);
    // The line has to name the object as well as the message, or a script error could not be
    // traced to its source.
    EXPECT_NE(log.lines[0].find("bubble"), std::string::npos);
}

// --- Awaiting from a sequence ---

namespace {
struct Slider : Component {
    std::vector<std::uint64_t> frames;
    Sequence Steps() {
        // The options are chained before co_await takes the handle, so the sequence waits for the
        // finished set-up.
        co_await tween_local_move_x(game_object(), -620, 0.5).ease(Ease::OutBounce);
        frames.push_back(world().frame());
        // Loops for ever, so killing it is the only way the await below can end; a kill has to
        // wake the sequence just as completion does.
        TweenHandle endless = tween_local_move_y(game_object(), 1, 0.5).loops(-1, LoopType::Yoyo);
        // The handle is copied into the lambda, and the copy controls the same tween as the one
        // being awaited.
        invoke(0.25, [endless] { endless.kill(); });
        co_await endless;
        frames.push_back(world().frame());
        // Already over: no wait at all.
        co_await TweenHandle{};
        frames.push_back(world().frame());
    }
    void start() override { start_sequence(Steps()); }
};
}  // namespace

TEST(Tween, ASequenceAwaitsItUntilItCompletesOrIsKilled) {
    World w;
    auto o = w.create("Next_Btn");
    auto s = o->add_component<Slider>();
    run(w, 2);
    // Made on frame 1, moving frames 2..31, the sequence goes on at frame 32; the endless one is
    // killed by the invoke 0.25 s later (frame 47) and the sequence notices at frame 48.
    ASSERT_EQ(s->frames.size(), 3u);
    EXPECT_EQ(s->frames[0], 32u);
    EXPECT_EQ(o->transform().local_position().x, -620);
    EXPECT_EQ(s->frames[1], 48u);
    // The same frame as the entry before it: awaiting an empty handle must not cost a frame.
    EXPECT_EQ(s->frames[2], 48u);
}
