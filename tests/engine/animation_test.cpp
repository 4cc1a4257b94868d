/*
 * Steps a small world by hand at 60 frames a second and checks how clips move objects, call
 * methods by name and pass from one state to another. The bowl fixture supplies nested objects,
 * and a one-second sliding clip is the base to which tests add tracks or events. The clip goes to
 * a component on the bowl, and the result is read from the objects after a number of frames. Track
 * paths start at the bowl: an empty path is the bowl itself, "mix/bar" the bar inside the mixture.
 * Each test has its own world, but the log sink is global, so tests that set it put it back.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

void run(World& w, double seconds) {
    // Adding a half rounds to the nearest frame; plain truncation could turn 59.0 / 60 seconds
    // into 58 frames.
    int frames = int(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) w.step(kFrame);
}

// Takes the animation events of the bowl.
struct Receiver : Component {
    // Reading a name that was never called gives 0, so tests can compare counts without looking
    // the name up first.
    std::map<std::string, int> calls;
    void Begin() { ++calls["Begin"]; }
    void Half() { ++calls["Half"]; }
    void End() { ++calls["End"]; }
    // An event carries only a method's name, and this table is what ties the name to the method.
    // It is static, so the returned pointer stays good.
    const Operations* operations() const override {
        static const Operations ops =
            operations_of<Receiver>({{"Begin", &Receiver::Begin}, {"Half", &Receiver::Half}, {"End", &Receiver::End}});
        return &ops;
    }
};

// A bowl with the mixture inside it and a progress bar on the mixture.
struct Bowl {
    // The order of the members matters: they are initialised from top to bottom, so the world
    // comes before its objects and the objects before their components.
    World w;
    Ref<GameObject> bowl = w.create("bowl");
    Ref<GameObject> mix = w.create("mix", bowl);
    Ref<GameObject> bar = w.create("bar", mix);
    Ref<SpriteRenderer> sprite = mix->add_component<SpriteRenderer>();
    Ref<Image> fill = bar->add_component<Image>();
    Ref<Receiver> receiver = bowl->add_component<Receiver>();
};

// x of the mixture goes 0 -> 2 over the clip's second.
std::shared_ptr<AnimationClip> slide(std::string name, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->duration = 1;
    clip->loop = loop;
    clip->tracks.push_back({"mix", AnimProperty::LocalPositionX, {{0, 0}, {1, 2}}});
    return clip;
}

}  // namespace

TEST(Animation, TracksDriveTheirPropertiesAndHoldTheLastFrame) {
    Bowl s;
    auto clip = slide("mixing", false);
    // At 0.25 seconds the angle is halfway to -90, so -45; at 0.75 it is halfway from -90 to -360,
    // so -225. It is blended as a plain number and never takes the shorter way round.
    clip->tracks.push_back({"", AnimProperty::LocalEulerZ, {{0, 0}, {0.5f, -90}, {1, -360}}});
    clip->tracks.push_back({"", AnimProperty::LocalScaleY, {{0.5f, 1}, {1, 2}}});
    clip->tracks.push_back({"mix", AnimProperty::ColorA, {{0, 1}, {1, 0}}});
    clip->tracks.push_back({"mix/bar", AnimProperty::FillAmount, {{0, 0}, {1, 1}}});
    // Switches do not blend: the bar is on until 0.5, off until 0.8, then on again. The sprite
    // names below step in the same way.
    clip->tracks.push_back({"mix/bar", AnimProperty::Active, {{0, 1}, {0.5f, 0}, {0.8f, 1}}});
    clip->sprites.push_back({"mix", {{0, "dough_lumpy"}, {0.5f, "dough_smooth"}}});
    auto animator = s.bowl->add_component<Animator>();
    animator->states = {{"mix", clip}};

    run(s.w, 0.25);
    EXPECT_NEAR(s.mix->transform().local_position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(s.bowl->transform().local_euler().z, -45, 1e-3f);
    EXPECT_EQ(s.bowl->transform().local_scale().y, 1);  // before the first key: its value
    EXPECT_NEAR(s.sprite->color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(s.fill->fill_amount, 0.25f, 1e-4f);
    EXPECT_TRUE(s.bar->active_self());
    EXPECT_EQ(s.sprite->sprite, "dough_lumpy");

    run(s.w, 0.5);
    EXPECT_NEAR(s.bowl->transform().local_euler().z, -225, 1e-2f);
    EXPECT_NEAR(s.bowl->transform().local_scale().y, 1.5f, 1e-4f);
    EXPECT_FALSE(s.bar->active_self());
    EXPECT_EQ(s.sprite->sprite, "dough_smooth");

    // Now 1.25 seconds in, past the end of a clip that does not loop, so the values are those of
    // the last keys.
    run(s.w, 0.5);
    EXPECT_EQ(s.mix->transform().local_position().x, 2);
    EXPECT_EQ(s.bowl->transform().local_euler().z, -360);
    EXPECT_TRUE(s.bar->active_self());
    EXPECT_FLOAT_EQ(animator->normalized_time(), 1);
    // Held, not rewritten: a script may move the mixture once the clip is over.
    s.mix->transform().set_local_position({5, 0, 0});
    run(s.w, 0.5);
    EXPECT_EQ(s.mix->transform().local_position().x, 5);
}

TEST(Animation, EventsFireOncePerPass) {
    struct Case {
        const char* name;
        bool loop;
        double seconds;
        int begin, half, end;
    };
    // In 2.5 seconds the looping clip begins at 0, 1 and 2, is halfway at 0.5, 1.5 and 2.5, and
    // ends at 1 and 2. The last case stops after 59 frames, one short of the end.
    const Case cases[] = {
        {"once, however long it holds", false, 3.0, 1, 1, 1},
        {"looping: the start and the end of every pass", true, 2.5, 3, 3, 2},
        {"stopped just before the end", false, 59.0 / 60, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bowl s;
        auto clip = slide("beat", c.loop);
        // Listed out of order on purpose: events go by their times, not by their places in the
        // list.
        clip->events = {{1, "End"}, {0, "Begin"}, {0.5f, "Half"}};
        auto animator = s.bowl->add_component<Animator>();
        animator->states = {{"beat", clip}};
        run(s.w, c.seconds);
        EXPECT_EQ(s.receiver->calls["Begin"], c.begin);
        EXPECT_EQ(s.receiver->calls["Half"], c.half);
        EXPECT_EQ(s.receiver->calls["End"], c.end);
    }
}

TEST(Animation, AnEventNobodyTakesIsLoggedOnce) {
    Bowl s;
    std::vector<std::string> lines;
    set_log_sink([&](std::string_view l) { lines.emplace_back(l); });
    auto clip = slide("beat", true);
    // The receiver's table has no such name. The clip passes this point three times in 3 seconds,
    // yet one line is expected.
    clip->events = {{0.5f, "Deactive_item_In_Bowl"}};
    auto animator = s.bowl->add_component<Animator>();
    animator->states = {{"beat", clip}};
    run(s.w, 3);
    // Taken off before the assertions, because a failed ASSERT returns at once and would leave a
    // sink that points at the dead `lines`.
    set_log_sink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Deactive_item_In_Bowl"), std::string::npos);
}

TEST(Animator, TriggersMoveBetweenStates) {
    Bowl s;
    auto animator = s.bowl->add_component<Animator>();
    auto first = slide("first", false);
    first->duration = 0.5f;
    // "1st" plays at speed 1 and names "idle" as the state to go on to; "2nd" names none and stays
    // where it is.
    animator->states = {{"idle", slide("idle", true)}, {"1st", first, 1, "idle"}, {"2nd", slide("second", false)}};
    // Each entry is the state left, the trigger and the state entered. An empty first name lets
    // the trigger work from whatever state is current.
    animator->transitions = {{"idle", "1st_anim", "1st"}, {"", "2nd_anim", "2nd"}};
    animator->default_state = "idle";

    s.w.step(kFrame);
    EXPECT_EQ(animator->current_state(), "idle");
    animator->set_trigger("1st_anim");
    // A trigger is acted on in the next step, not at the moment it is set.
    s.w.step(kFrame);
    EXPECT_EQ(animator->current_state(), "1st");
    // At its end it goes on to its next state by itself.
    run(s.w, 0.5);
    EXPECT_EQ(animator->current_state(), "idle");

    animator->set_trigger("2nd_anim");
    s.w.step(kFrame);
    EXPECT_EQ(animator->current_state(), "2nd");
    // A trigger that no transition from here takes stays set until one does.
    animator->set_trigger("1st_anim");
    run(s.w, 0.5);
    EXPECT_EQ(animator->current_state(), "2nd");
    animator->play("idle");
    // The waiting trigger fits "idle", so it is taken in this very step and "1st" follows without
    // being asked for again.
    s.w.step(kFrame);
    EXPECT_EQ(animator->current_state(), "1st");
}

TEST(Animator, DisablingPausesEnablingResumesRestartGoesBackToTheStart) {
    Bowl s;
    auto animator = s.bowl->add_component<Animator>();
    animator->states = {{"stir", slide("stir", true), 2}};
    auto x = [&] { return s.mix->transform().local_position().x; };

    run(s.w, 0.25);
    EXPECT_NEAR(x(), 1.0f, 1e-4f);  // speed 2: half the clip
    animator->set_enabled(false);
    run(s.w, 1);
    EXPECT_NEAR(x(), 1.0f, 1e-4f);
    EXPECT_NEAR(animator->normalized_time(), 0.5f, 1e-4f);
    animator->set_enabled(true);
    run(s.w, 0.1);
    // Goes on from the middle of the clip: 0.1 seconds at speed 2 are 0.2 of the clip, which adds
    // 0.4 to x. The disabled second does not count.
    EXPECT_NEAR(x(), 1.4f, 1e-4f);

    animator->restart();
    s.w.step(kFrame);
    EXPECT_NEAR(animator->normalized_time(), 2.0f / 60, 1e-4f);
    animator->play("stir", 0.75f);
    s.w.step(kFrame);
    // Starting at 0.75 puts x at 1.5, and the one frame at speed 2 adds 2/60 of the clip, or 4/60
    // in x.
    EXPECT_NEAR(x(), 1.5f + 4.0f / 60, 1e-4f);
}

TEST(Animation, LegacyPlayStopRewind) {
    Bowl s;
    auto anim = s.bowl->add_component<Animation>();
    anim->clips = {slide("roll", false), slide("spin", true)};

    // Plays its first clip by itself.
    run(s.w, 0.5);
    EXPECT_TRUE(anim->is_playing());
    EXPECT_EQ(anim->current_clip(), "roll");
    run(s.w, 0.5);
    // A clip that does not loop stops by itself at its end and leaves the mixture at the last
    // value.
    EXPECT_FALSE(anim->is_playing());
    EXPECT_EQ(s.mix->transform().local_position().x, 2);

    EXPECT_TRUE(anim->play("spin"));
    run(s.w, 0.25);
    // Back to the start while still playing: the next quarter second brings x to 0.5, where
    // without the rewind it would be 1.
    anim->rewind();
    run(s.w, 0.25);
    EXPECT_NEAR(s.mix->transform().local_position().x, 0.5f, 1e-4f);
    // Stopping keeps the pose, so x stays at 0.5 through the frames that follow.
    anim->stop();
    run(s.w, 0.25);
    EXPECT_FALSE(anim->is_playing());
    EXPECT_NEAR(s.mix->transform().local_position().x, 0.5f, 1e-4f);

    // An empty sink keeps the message about the unknown clip out of the test output.
    set_log_sink([](std::string_view) {});
    EXPECT_FALSE(anim->play("fly"));
    set_log_sink(nullptr);
}
