/*
 * Runs particle systems in a real world, one fixed frame at a time, and checks how many particles
 * live, where they are and whether the system still counts as playing. The helper make builds a
 * system on a hidden object, lets the test configure it and then shows the object, which starts it
 * unless play_on_awake is off. After that, run advances the frames and the test reads the particle
 * list.
 */
#include "engine/particles.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/world.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// Adding 0.5 before the cast rounds to the nearest frame: 0.7 s is 42 frames even if the product
// comes out just below 42.
void run(World& w, double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) w.step(kFrame);
}

// A system on its own object; `setup` runs before the object is shown, so play_on_awake sees it.
Ref<ParticleSystem> make(World& w, const std::function<void(ParticleSystem&)>& setup) {
    auto o = w.create("Particle");
    o->set_active(false);
    auto ps = o->add_component<ParticleSystem>();
    // Turns off the default burst, so a setup with a rate alone gets no extra particles. The setup
    // runs afterwards and can set its own.
    ps->burst_count = 0;
    setup(*ps);
    o->set_active(true);
    return ps;
}

}  // namespace

TEST(Particles, BurstLivesOutItsLifetime) {
    World w;
    auto ps = make(w, [](ParticleSystem& p) {
        p.burst_count = 12;
        p.lifetime_min = 0.5f;
        p.lifetime_max = 1.0f;
        p.size_min = 0.1f;
        p.size_max = 0.3f;
    });
    w.step(kFrame);
    EXPECT_EQ(ps->particles().size(), 12u);
    EXPECT_TRUE(ps->is_playing());
    EXPECT_FALSE(ps->emitting()) << "a burst is all at once";
    for (const Particle& p : ps->particles()) {
        EXPECT_GE(p.size, 0.1f);
        EXPECT_LE(p.size, 0.3f);
    }
    // About 0.62 s in, past the shortest possible life of 0.5 s but short of the longest. The next
    // run goes to about 1.12 s, past the longest.
    run(w, 0.6);
    EXPECT_LT(ps->particles().size(), 12u) << "lifetimes are drawn between min and max";
    EXPECT_GT(ps->particles().size(), 0u);
    run(w, 0.5);
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->is_playing());
}

// Rate-based emission over time, and what stop, clear, hide and play do to it.
TEST(Particles, EmissionOverTimeAndItsControls) {
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> setup;
        std::function<void(World&, ParticleSystem&)> act;  // after one second of playing
        int alive;                                         // half a second later
        int slack;                                         // for counts that depend on frame edges
        bool playing;
    };
    // 30 a second living 0.41 s keeps about 12 alive (12.3). A life of 24.6 frames does not end
    // right on a frame edge.
    auto stream = [](ParticleSystem& p) {
        p.rate = 30;
        p.looping = true;
        p.lifetime_min = p.lifetime_max = 0.41f;
    };
    const Case cases[] = {
        {"a looping stream keeps a steady crowd", stream, nullptr, 12, 1, true},
        {"stopped, the live ones live out", stream, [](World&, ParticleSystem& p) { p.stop(); }, 0, 0, false},
        {"cleared, it goes on emitting", stream, [](World&, ParticleSystem& p) { p.clear(); }, 12, 1, true},
        {"hidden, it stops and clears", stream, [](World&, ParticleSystem& p) { p.game_object().set_active(false); }, 0,
         0, false},
        {"a rate emits for its duration only",
         [](ParticleSystem& p) {
             // 20 a second for half a second makes 10. They live 5 s, so the system still counts
             // as playing long after emission has ended.
             p.rate = 20;
             p.duration = 0.5f;
             p.lifetime_min = p.lifetime_max = 5;
         },
         nullptr, 10, 1, true},
        {"a looping burst fires at the start of every loop",
         [](ParticleSystem& p) {
             // Bursts come at 0 s and 1 s and are gone 0.3 s later, so none is alive at 1.5 s, but
             // a looping system goes on playing.
             p.burst_count = 5;
             p.looping = true;
             p.duration = 1;
             p.lifetime_min = p.lifetime_max = 0.3f;
         },
         nullptr, 0, 0, true},
        {"play after the end bursts again",
         [](ParticleSystem& p) {
             // The first burst is dead by 0.7 s. The one from play at 1 s lives to 1.7 s, so all 4
             // are there at 1.5 s.
             p.burst_count = 4;
             p.lifetime_min = p.lifetime_max = 0.7f;
         },
         [](World&, ParticleSystem& p) { p.play(); }, 4, 0, true},
        {"play while emitting starts the duration again",
         [](ParticleSystem& p) {
             // Left alone, emission would end at 1.2 s and the last particle would be gone by 1.4
             // s. Restarted at 1 s it runs on, and 10 a second living 0.2 s leaves about 2.
             p.rate = 10;
             p.duration = 1.2f;
             p.lifetime_min = p.lifetime_max = 0.2f;
         },
         [](World&, ParticleSystem& p) { p.play(); }, 2, 1, true},
    };
    for (const Case& c : cases) {
        World w;
        auto ps = make(w, c.setup);
        run(w, 1.0);
        if (c.act) c.act(w, *ps);
        run(w, 0.5);
        EXPECT_NEAR(static_cast<int>(ps->particles().size()), c.alive, c.slack) << c.name;
        EXPECT_EQ(ps->is_playing(), c.playing) << c.name;
    }
}

TEST(Particles, ParticlesFlyFallTurnAndFade) {
    World w;
    auto ps = make(w, [](ParticleSystem& p) {
        // Started by hand, because the object is moved and turned after make has already shown it.
        p.play_on_awake = false;
        p.burst_count = 1;
        p.lifetime_min = p.lifetime_max = 2;
        p.speed_min = p.speed_max = 1;
        p.direction_degrees = 0;
        p.spread_degrees = 0;
        p.gravity = 2;
        p.start_color = {1, 0.5f, 0, 1};
        p.end_alpha = 0;
    });
    // The system's object is turned a quarter: "right" becomes "up".
    ps->game_object().transform().set_local_position({3, 1, 0});
    ps->game_object().transform().set_local_euler({0, 0, 90});
    ps->play();
    run(w, 1.0);
    ASSERT_EQ(ps->particles().size(), 1u);
    const Particle& p = ps->particles()[0];
    // Speed changes before position in each frame, so 60 frames fall 2 * 1830 / 3600, about 1.017,
    // where the smooth formula gives 1. Gravity pulls down in the world, whatever the object's
    // turn.
    const float fall = 2 * static_cast<float>(kFrame * kFrame) * 60 * 61 / 2;
    EXPECT_NEAR(p.position.x, 3, 1e-4);
    EXPECT_NEAR(p.position.y, 1 + 1 - fall, 1e-3);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3) << "half way through its life";
    // Fading touches alpha alone, so green can be compared exactly.
    EXPECT_EQ(p.color.g, 0.5f);
}

TEST(Particles, RunsReplayWithTheSeed) {
    // Plays a whole run from a seed and flattens it to floats, so a difference in the number of
    // particles shows up too.
    auto positions = [](std::uint64_t seed) {
        WorldConfig config;
        config.seed = seed;
        World w(config);
        auto ps = make(w, [](ParticleSystem& p) {
            p.burst_count = 8;
            p.rate = 10;
            p.looping = true;
            p.shape_radius = 0.5f;
            p.rotation_speed = 90;
            p.lifetime_max = 2;
        });
        run(w, 0.7);
        std::vector<float> out;
        for (const Particle& p : ps->particles()) out.insert(out.end(), {p.position.x, p.position.y, p.rotation});
        return out;
    };
    EXPECT_EQ(positions(7), positions(7));
    // Guards against a seed that is ignored, which would also pass the line above.
    EXPECT_NE(positions(7), positions(8));
}
