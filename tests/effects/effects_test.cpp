// The effect components on small fixture scenes: the spin wheel, the number that runs up and
// the camera fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/core_fixture.h"
#include "engine/render.h"
#include "game/core/scene_parts.h"
#include "game/core/motion_effects.h"
#include "game/core/multi_rez.h"
#include "game/effects/panel_effects.h"
#include "game/effects/rotation_manager.h"
#include "game/effects/scene_effects.h"
#include "game/core/ui_burst.h"
#include "game/core/wobble_effects.h"

namespace {

using engine::GameObject;
using engine::Ref;
using game::RotationManager;

constexpr float kPi = 3.14159265f;

class SpinWheel : public core_test::CoreTest {
protected:
    // The builder runs inside load and fills both fields, so the tests can use them only after
    // that. One lap before stopping keeps the drags short: a single full turn is enough to lock
    // the wheel.
    SpinWheel() {
        add_scene("Wheel", [this](engine::World& w) {
            game::scenes::common::camera(w);
            wheel = w.create("Wheel");
            spinner = wheel->add_component<RotationManager>();
            spinner->object_to_be_rotated = wheel;
            spinner->glPlIntLapsBeforeStopping = 1;
            spinner->glPlFltDeltaLimit = 10;
            spinner->glPlFltDeltaReduce = 1;
        });
        load("Wheel");
        frame();
    }
    engine::Vec2 screen_at(float degrees, float radius = 2) {
        float a = degrees * kPi / 180;
        return world.main_camera()->world_to_screen({radius * std::cos(a), radius * std::sin(a), 0});
    }
    // A finger round the wheel from `from` degrees, `step` degrees a frame, for `frames` frames.
    void drag_round(float from, float step, int count) {
        world.input().press(screen_at(from));
        frame();
        // The finger stays down at `from + step * count`. drag_round(90, -5, 40) ends at -110,
        // which is where a second call has to start if the turn is to carry on without a jump.
        for (int i = 1; i <= count; ++i) {
            world.input().move(screen_at(from + step * i));
            frame();
        }
    }
    void let_go() {
        world.input().release();
        frame();
    }
    // The tests read this as a running total, down to about -200 and up past 900, so it must not
    // be folded into a single turn.
    float angle() { return wheel->transform().local_euler().z; }

    Ref<GameObject> wheel;
    Ref<RotationManager> spinner;
};

TEST_F(SpinWheel, FollowsTheFingerAndLocksAfterItsLapsForTwentyTwoSecondsThenTurnsForGood) {
    // Forty steps of -5 make -200 degrees. The expected -195 with its tolerance of 5.1 accepts
    // -190 to -200, so the wheel may lag up to two steps behind the finger.
    drag_round(90, -5, 40);
    // The wheel turns clockwise with the finger: its angle falls as the finger's does.
    EXPECT_NEAR(angle(), -195, 5.1f);
    EXPECT_TRUE(spinner->glPlBoolCanRotate);
    // Starting where the first drag ended brings the sum to 400 degrees. The full turn comes at
    // about step 32 of these 40, so the remaining moves fall on a locked wheel.
    drag_round(-110, -5, 40);
    let_go();
    EXPECT_FALSE(spinner->glPlBoolCanRotate);
    EXPECT_EQ(spinner->glPrIntCurrentLaps, 0);

    // It locked at the full turn, a few frames before the finger stopped.
    advance(21.5);
    // The 22 seconds count from the full turn, not from the release. Even with the few frames
    // already gone, 21.5 seconds fall short of them, and the next half second goes past.
    EXPECT_FALSE(spinner->glPlBoolCanRotate);
    advance(0.5);
    EXPECT_TRUE(spinner->glPlBoolCanRotate);
    EXPECT_FALSE(spinner->boolCountRotations);
}

TEST_F(SpinWheel, TurnsCountedTheOtherWayNeverLockIt) {
    // Two hundred steps of 5 are 1000 degrees, more than two full turns, so a count that ignored
    // direction would have locked the wheel. The bound of 900 leaves room for lag.
    drag_round(0, 5, 200);
    let_go();
    EXPECT_GT(angle(), 900);
    EXPECT_TRUE(spinner->glPlBoolCanRotate);
    EXPECT_EQ(spinner->glPrIntCurrentLaps, 1);
}

TEST_F(SpinWheel, ATouchInTheBottomStripNeitherTurnsNorCounts) {
    engine::Camera& camera = *world.main_camera();
    world.input().press(camera.world_to_screen({-3, -2.5f, 0}));
    frame();
    // The finger runs along y = -2.5 from x = -3 to x = 3. Seen from the wheel's centre that
    // sweeps about 100 degrees, so a wheel that listened here would clearly turn.
    for (int i = 1; i <= 30; ++i) {
        world.input().move(camera.world_to_screen({-3 + 0.2f * i, -2.5f, 0}));
        frame();
    }
    let_go();
    EXPECT_EQ(angle(), 0);
    EXPECT_EQ(spinner->glPrFloatRotation, 0);
}

TEST_F(SpinWheel, LetGoWhileSpinningItCoastsAndSlowsDown) {
    drag_round(90, -8, 10);
    let_go();
    float before = angle();
    frames(30);
    float coasted = before - angle();
    EXPECT_GT(coasted, 0);
    // This stays positive although the angle falls. It is read 30 frames after the release and
    // again 60 frames later, and has to be smaller but not yet zero: the wheel slows down
    // gradually.
    float turn = spinner->glPrFltDeltaRotation;
    frames(60);
    EXPECT_LT(spinner->glPrFltDeltaRotation, turn);
    EXPECT_GT(spinner->glPrFltDeltaRotation, 0);
}

// --- the number that runs up ---

class RunningNumber : public core_test::CoreTest {
protected:
    Ref<game::TextEnable> counter(int start, int end, float wait) {
        Ref<game::TextEnable> made;
        add_scene("Counter", [&made, start, end, wait](engine::World& w) {
            Ref<GameObject> o = w.create("Counter");
            o->add_component<engine::Text>();
            made = o->add_component<game::TextEnable>();
            made->startVal = start;
            made->endVal = end;
            made->i_wait = wait;
        });
        load("Counter");
        return made;
    }
    std::string text(const Ref<game::TextEnable>& c) { return c->component<engine::Text>()->text; }
};

TEST_F(RunningNumber, RunsUpFiveASecondThenShowsItsEndAfterABlank) {
    // At five a second the number goes from 1 to 6 in the first second and could reach only 11 by
    // the end of the two-second wait. The 12 after the blank therefore comes from the end value,
    // not from counting.
    auto c = counter(1, 12, 2);
    advance(1.0);
    EXPECT_EQ(text(c), "6");
    advance(1.05);
    EXPECT_EQ(text(c), "");
    advance(0.3);
    EXPECT_EQ(text(c), "12");
}

TEST_F(RunningNumber, AStartOfZeroNeverRunsAndShowsItsEndAfterTheWait) {
    // The checks fall at 1.4, 1.6 and 1.9 seconds, around a wait of 1.5. A number that was
    // counting would have left 0 long before the first of them.
    auto c = counter(0, 7, 1.5f);
    advance(1.4);
    EXPECT_EQ(text(c), "0");
    advance(0.2);
    EXPECT_EQ(text(c), "");
    advance(0.3);
    EXPECT_EQ(text(c), "7");
}

// --- the camera fit ---

struct FitCase {
    const char* shape;
    engine::Vec2 screen;
    bool notstreach;
    float half_height;
    // 0 leaves the width to the screen: 4.8 * 1024 / 768 = 6.4. A set value holds it on the 2:1
    // screen: 3.6 * 1.7777778 = 6.4.
    float aspect;
    float canvas_match;
    bool black_layer;
};

class CameraFit : public core_test::CoreTest, public testing::WithParamInterface<FitCase> {};

TEST_P(CameraFit, FitsTheCameraToTheScreenShape) {
    const FitCase& c = GetParam();
    world.set_screen_size(c.screen);
    Ref<GameObject> canvas, black;
    add_scene("Fit", [&](engine::World& w) {
        Ref<GameObject> cam = game::scenes::common::camera(w);
        canvas = game::scenes::common::canvas(w);
        black = w.create("Black_Layer");
        black->set_active(false);
        // The common camera already carries a MultiRez, so it is looked up and not added. The
        // layer was hidden just before, so finding it shown later means the fit switched it on.
        auto fit = cam->component<game::MultiRez>();
        fit->fit_all_canvases = false;
        fit->canvasObj1 = canvas;
        fit->blackLayer = black;
        fit->notstreach = c.notstreach;
    });
    load("Fit");
    frame();
    engine::Camera& camera = *world.main_camera();
    EXPECT_FLOAT_EQ(camera.half_height, c.half_height);
    EXPECT_FLOAT_EQ(camera.aspect, c.aspect);
    EXPECT_FLOAT_EQ(canvas->component<engine::Canvas>()->match_width_or_height, c.canvas_match);
    // Only the unstretched wide case shows the layer. Its view reaches 3.6 * 2000 / 1000 = 7.2 to
    // each side, 0.8 beyond the picture's 6.4.
    EXPECT_EQ(black->active_self(), c.black_layer);
    // The whole 12.8-wide picture is in view, whatever the shape.
    EXPECT_NEAR(camera.half_width(), c.black_layer ? 3.6f * c.screen.x / c.screen.y : 6.4f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CameraFit,
                         testing::Values(FitCase{"tablet_4_3", {1024, 768}, false, 4.8f, 0, 0.5f, false},
                                         FitCase{"phone_16_9", {1280, 720}, false, 3.6f, 0, 0.5f, false},
                                         FitCase{"wide_2_1", {2000, 1000}, false, 3.6f, 1.7777778f, 1, false},
                                         FitCase{"wide_2_1_not_stretched", {2000, 1000}, true, 3.6f, 0, 1, true}),
                         [](const auto& info) { return std::string(info.param.shape); });

TEST(CameraFitTable, EachShapeBandGetsItsHalfHeight) {
    struct Band {
        float ratio, half_height;
    };
    // Pairs such as 1.29 and 1.3, or 1.5 and 1.51, sit on either side of a band edge, so an edge
    // moved by a hundredth there shows up. At 1.9 the answer is 0, no height at all.
    for (Band b : {Band{1.0f, 7.2f}, Band{1.29f, 7.2f}, Band{1.3f, 4.8f}, Band{1.39f, 4.8f}, Band{1.4f, 4.2f},
                   Band{1.5f, 4.2f}, Band{1.51f, 4.0f}, Band{1.6f, 4.0f}, Band{1.61f, 3.8f}, Band{1.7f, 3.6f},
                   Band{1.79f, 3.6f}, Band{1.8f, 3.5f}, Band{1.89f, 3.5f}, Band{1.9f, 0}})
        EXPECT_FLOAT_EQ(game::MultiRez::Half_Height_For(b.ratio), b.half_height) << b.ratio;
    // The ratio is rounded to two decimals, not cut: 1280 / 720 = 1.777... becomes 1.78.
    EXPECT_FLOAT_EQ(game::screen_ratio({1024, 768}), 1.33f);
    EXPECT_FLOAT_EQ(game::screen_ratio({1280, 720}), 1.78f);
}

// --- eating and scrolling ---

class Effects : public core_test::CoreTest {};

TEST_F(Effects, ABiteIsTakenOnlyOverTheFoodWithAMunch) {
    Ref<game::FinalScene> plate;
    add_scene("Plate", [&plate](engine::World& w) {
        game::scenes::common::camera(w);
        w.create("eatingsound")->add_component<engine::AudioSource>()->clip = "munch";
        plate = w.create("FinalScene")->add_component<game::FinalScene>();
        plate->DepthMask = [](engine::World& world) { return world.create("Bite"); };
    });
    load("Plate");
    struct Bite {
        float x, y;
        bool taken;
    };
    int bites = 0;
    // Sideways, -2.39 is still over the food and 2.5 is not; downwards, -1.9 counts and -2 does
    // not; upwards, -0.1 counts and 0.2 does not. Bites stay in the scene, so the expected count
    // is a running total: 1, 2, 2, 2, 2, 3.
    for (Bite b : {Bite{0, -1, true}, Bite{2.3f, -0.1f, true}, Bite{2.5f, -1, false}, Bite{0, -2, false},
                   Bite{0, 0.2f, false}, Bite{-2.39f, -1.9f, true}}) {
        audio().clear_history();
        plate->AddMask(b.x, b.y);
        frame();
        bites += b.taken;
        EXPECT_EQ(count_named("Bite"), bites) << b.x << ", " << b.y;
        EXPECT_EQ(audio().history().size(), b.taken ? 1u : 0u) << b.x << ", " << b.y;
    }
}

TEST_F(Effects, AScrollingBackgroundWrapsEveryOneOverSpeedSecondsAndPutsItsOffsetBack) {
    Ref<GameObject> picture;
    add_scene("Scroll", [&picture](engine::World& w) {
        picture = w.create("Background");
        picture->add_component<engine::SpriteRenderer>()->texture_offset = {0.5f, 0};
        picture->add_component<game::bgScrollling>()->speed = 0.25f;
    });
    load("Scroll");
    auto sprite = picture->component<engine::SpriteRenderer>();
    double start = world.time();
    advance(1.0);
    EXPECT_NEAR(sprite->texture_offset.x, std::fmod(world.time() * 0.25, 1.0), 1e-4);
    advance(3.5);
    // After 4.5 seconds an offset that never wrapped would have grown by 0.25 * 4.5 = 1.125.
    // Staying below that shows the wrap at 1, which comes every 4 seconds.
    EXPECT_LT(sprite->texture_offset.x, 0.25f * (world.time() - start));
    picture->set_active(false);
    // No frame runs between the hiding and this check, so the hiding itself has to put the offset
    // back.
    EXPECT_EQ(sprite->texture_offset.x, 0.5f);
}

// A squash goes wide first and then, for good, tall: both halves are seen within a few seconds
// and the second keeps going.
TEST_F(Effects, AJellyAndAShopItemSquashWideThenTallForEver) {
    struct Case {
        const char* name;
        void (*add)(GameObject&);
    };
    const Case cases[] = {
        {"jellyeffect", [](GameObject& o) { o.add_component<game::jellyeffect>(); }},
        {"ShopItemEffect", [](GameObject& o) { o.add_component<game::ShopItemEffect>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<GameObject> item;
        add_scene(c.name, [&item, &c](engine::World& w) {
            item = w.create("Item");
            c.add(*item);
        });
        load(c.name);
        // Runs the scene for the given time and returns the smallest scale seen on the chosen
        // axis; an axis that only stretches reports 1. Each call uses up scene time, so the x
        // check covers the first two seconds and the y check the four after them.
        auto lowest = [&](double seconds, float engine::Vec3::*axis) {
            float least = 1;
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
                frame();
                least = std::min(least, item->transform().local_scale().*axis);
            }
            return least;
        };
        EXPECT_LT(lowest(2.0, &engine::Vec3::x), 0.95f);
        EXPECT_LT(lowest(4.0, &engine::Vec3::y), 0.95f);
        // Still squashing tall long after.
        advance(20);
        EXPECT_LT(lowest(3.0, &engine::Vec3::y), 0.95f);
    }
}

}  // namespace

namespace {

// What only decorates draws from its own generator: a scene full of blinking, squashing and
// bursting leaves the game's draws (orders, coin showers, bubbles) exactly where they were.
TEST_F(Effects, DecorationsLeaveTheGamesOwnDrawsAlone) {
    add_scene("Sparkles", [](engine::World& w) {
        game::scenes::common::camera(w);
        w.create("Glint")->add_component<engine::SpriteRenderer>();
        w.find("Glint")->add_component<game::BlinkEffect>();
        w.create("Shop_Coin")->add_component<game::ShopItemEffect>();
        Ref<GameObject> canvas = game::scenes::common::canvas(w, "Canvas", 10);
        auto burst =
            game::scenes::common::ui_group(w, "Burst", canvas, {{0, 0}, {100, 100}})->add_component<game::UiBurst>();
        burst->play_on_enable = true;
    });
    load("Sparkles");
    // A copy, not a reference: it keeps the generator's state from before the five seconds. A draw
    // from the world's generator in that time would move it on, and the next values would differ.
    engine::Random before = world.random();
    advance(5);
    EXPECT_EQ(world.random().value(), before.value());
}

}  // namespace

namespace {

// A card that springs up from 0.7 when shown, and is gone at once when hidden: shown again, it
// comes back to its whole size, not to the nothing it was hidden at.
TEST_F(Effects, ACardThatSpringsUpComesBackWholeEachTimeItOpens) {
    Ref<GameObject> card;
    add_scene("Card", [&card](engine::World& w) {
        card = w.create("Card");
        card->transform().set_local_scale({1.5f, 1.5f, 1});
        auto spring = card->add_component<game::ScaleHelper>();
        spring->toTransform = game::ScaleHelper::Direction::ScaleFrom;
        spring->time = 0.3f;
    });
    load("Card");
    // The second opening is the one at stake. The card enters it with the scale of 0 left by the
    // hiding, and a spring that took its current scale as the goal would end at 0 instead of 1.5.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        frame();
        // The start is 0.7 outright, not 0.7 of the card's own 1.5: that would be 1.05 and miss
        // this bound.
        EXPECT_LT(card->transform().local_scale().x, 1.0f);
        advance(0.5);
        EXPECT_FLOAT_EQ(card->transform().local_scale().x, 1.5f);
        card->set_active(false);
        EXPECT_EQ(card->transform().local_scale().x, 0);
        card->set_active(true);
    }
}

}  // namespace
