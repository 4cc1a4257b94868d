/*
 * Runs coroutine sequences in a World that is stepped by hand, and checks on which frame, and how
 * far, each one gets. Components declare the sequences; start_sequence runs one at once up to its
 * first wait, and later calls to World::step resume it. Progress is recorded in plain fields, as
 * frame numbers or counters, which the tests read between steps. The same means show what ends a
 * sequence early: its handle, its object being hidden or destroyed, or an exception. The last test
 * covers timed callbacks made with invoke.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/world.h"

using namespace engine;

namespace {

// With a time scale of 1, 60 steps make one second, so a wait of 0.5 s takes about 30 frames.
constexpr double kFrame = 1.0 / 60;

void run(World& w, int frames) {
    for (int i = 0; i < frames; ++i) w.step(kFrame);
}

// Records the frame on which each of its two waits ends. The lengths are 60.6 and 120.6 frames,
// well away from a whole number, so rounding in the summed time cannot move the result by a frame.
struct Stepper : Component {
    std::vector<std::uint64_t> frames;
    Sequence Steps() {
        co_await wait(1.01);
        frames.push_back(world().frame());
        co_await wait(2.01);
        frames.push_back(world().frame());
    }
    void start() override { start_sequence(Steps()); }
};

// Counts the steps it reaches; the inner sequence is awaited from the outer one.
struct Nested : Component {
    // Goes up in a fixed order: Outer makes it 1, Inner 2 and 3, then Outer 4 and 5. Its value
    // therefore tells exactly where the pair of sequences stands.
    int reached = 0;
    // Set this before starting Outer: an empty reference also equals nullptr, so the last wait
    // would have nothing to hold it.
    Ref<GameObject> other;
    Sequence Inner() {
        co_await next_frame();
        ++reached;
        co_await wait(0.5);
        ++reached;
    }
    Sequence Outer() {
        ++reached;
        co_await Inner();
        ++reached;
        co_await wait_until([this] { return other == nullptr; });
        ++reached;
    }
};

// Touches a handle that was never wired after its first wait.
struct Faulty : Component {
    Ref<GameObject> never_wired;
    bool after = false;
    Sequence Broken() {
        co_await next_frame();
        // Throws, because the reference is empty. The exception leaves the coroutine here, so the
        // flag below stays false.
        never_wired->set_active(false);
        after = true;
    }
};

}  // namespace

TEST(Sequence, WaitsResumeOnTheFirstFrameTheTimeHasPassed) {
    World w;
    auto s = w.create("stepper")->add_component<Stepper>();
    run(w, 400);
    // Started on frame 1 (t = 1/60): 1.01 s later is t >= 1.0267, frame 62; then 2.01 s more: frame 183.
    ASSERT_EQ(s->frames.size(), 2u);
    EXPECT_EQ(s->frames[0], 62u);
    EXPECT_EQ(s->frames[1], 183u);
}

TEST(Sequence, GameWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    struct Timer : Component {
        std::uint64_t game_done = 0, real_done = 0;
        Sequence Game() {
            co_await wait(1.0);
            game_done = world().frame();
        }
        Sequence Real() {
            co_await wait_realtime(1.0);
            real_done = world().frame();
        }
    };
    World w;
    auto t = w.create("timer")->add_component<Timer>();
    w.set_time_scale(0.5f);
    // Started by hand before the first step, so the waits count from frame 0 and not from frame 1
    // as in Stepper. At half speed a step adds 1/120 s of game time: 1 s takes 120 frames, against
    // 60 in real time.
    t->start_sequence(t->Game());
    t->start_sequence(t->Real());
    run(w, 200);
    EXPECT_EQ(t->real_done, 60u);
    EXPECT_EQ(t->game_done, 120u);
}

TEST(Sequence, AwaitedSequencesRunInsideTheirCaller) {
    World w;
    auto other = w.create("other");
    auto n = w.create("nested")->add_component<Nested>();
    n->other = other;
    n->start_sequence(n->Outer());
    // No step has run yet: start_sequence itself carried Outer into Inner, up to next_frame.
    EXPECT_EQ(n->reached, 1);
    run(w, 1);
    EXPECT_EQ(n->reached, 2);
    // Enough for the 30 frames of Inner's wait. Inner ends at 3, Outer goes on to 4 and then stays
    // there while the other object lives.
    run(w, 40);
    EXPECT_EQ(n->reached, 4);
    w.destroy(other);
    run(w, 2);
    EXPECT_EQ(n->reached, 5);
    EXPECT_EQ(w.running_sequences(), 0u);
}

// A chain that goes through a great many sequences that end at once, before its next wait,
// runs them all in the same frame without growing the stack; one that hides its own object on
// the way stops right there.
TEST(Sequence, LongChainsOfAwaitedSequencesKeepTheStackFlat) {
    struct Chain : Component {
        long steps = 0;
        // The count starts from 1, so -1 is never matched and the object stays visible.
        long hide_at = -1;
        bool finished = false;
        Sequence Step() {
            // Hides the object from inside its own running sequence, so the stop has to take
            // effect while Step and Run are both still in progress.
            if (++steps == hide_at) game_object().set_active(false);
            co_return;
        }
        Sequence Run() {
            for (int i = 0; i < 300000; ++i) co_await Step();
            co_await next_frame();
            finished = true;
        }
    };
    World w;
    auto c = w.create("chain")->add_component<Chain>();
    c->start_sequence(c->Run());
    // All the steps ran inside start_sequence, before any frame. If each finished Step resumed Run
    // through a nested call, 300000 of them would exhaust the stack.
    EXPECT_EQ(c->steps, 300000);
    run(w, 1);
    EXPECT_TRUE(c->finished);

    auto hidden = w.create("hidden")->add_component<Chain>();
    hidden->hide_at = 10;
    hidden->start_sequence(hidden->Run());
    EXPECT_EQ(hidden->steps, 10);
    EXPECT_EQ(w.running_sequences(), 0u);
}

TEST(Sequence, DeactivatingOrDestroyingTheObjectStopsItsSequences) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each takes what
        // it needs as arguments.
        void (*stop)(World&, GameObject&);
    };
    const Case cases[] = {
        {"deactivate", [](World&, GameObject& o) { o.set_active(false); }},
        {"deactivate parent", [](World&, GameObject& o) { o.transform().parent()->set_active(false); }},
        {"destroy", [](World& w, GameObject& o) { w.destroy(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        auto parent = w.create("parent");
        auto o = w.create("child", parent);
        auto s = o->add_component<Stepper>();
        // Stops well before frame 62, so the sequence is still in its first wait when it is cut
        // off.
        run(w, 30);
        c.stop(w, *o);
        run(w, 400);
        // After the destroy case the reference is empty and there is nothing left to read. In the
        // other two cases the component lives on and must have recorded no frame.
        if (s) {
            EXPECT_TRUE(s->frames.empty());
        }
        EXPECT_EQ(w.running_sequences(), 0u);
    }
}

TEST(Sequence, DisablingTheComponentDoesNotStopIt) {
    World w;
    auto s = w.create("stepper")->add_component<Stepper>();
    run(w, 2);
    // Two frames have passed, so start has already launched the sequence. Only the component is
    // switched off here; its object stays active, and that is what sequences depend on.
    s->set_enabled(false);
    run(w, 400);
    EXPECT_EQ(s->frames.size(), 2u);
}

TEST(Sequence, StoppedByHandleAtOnce) {
    World w;
    auto n = w.create("nested")->add_component<Nested>();
    n->other = w.create("other");
    SequenceHandle h = n->start_sequence(n->Outer());
    run(w, 2);
    // The handle belongs to Outer, but Inner is the one waiting at this point. Stopping the outer
    // sequence must take the awaited one with it, or reached would climb to 3 within the next 60
    // frames.
    n->stop_sequence(h);
    EXPECT_EQ(w.running_sequences(), 0u);
    run(w, 60);
    EXPECT_EQ(n->reached, 2);
}

TEST(Sequence, ADeadReferenceEndsOnlyItsOwnSequence) {
    std::vector<std::string> lines;
    set_log_sink([&](std::string_view l) { lines.emplace_back(l); });
    World w;
    std::vector<std::string> faults;
    w.set_fault_watcher([&](std::string_view l) { faults.emplace_back(l); });
    auto o = w.create("Broken_Object");
    auto f = o->add_component<Faulty>();
    auto s = o->add_component<Stepper>();
    f->start_sequence(f->Broken());
    run(w, 400);
    // The sink writes into a local vector, so it is taken out before that vector goes out of
    // scope.
    set_log_sink(nullptr);
    // A sequence that throws is a script fault: the world's watcher hears it.
    EXPECT_EQ(faults, lines);
    EXPECT_FALSE(f->after);
    EXPECT_EQ(s->frames.size(), 2u);  // the healthy sequence on the same object went on
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("Broken_Object"), std::string::npos);
    EXPECT_NE(lines[0].find("dead reference"), std::string::npos);
}

TEST(Invoke, OnceRepeatingAndCancelled) {
    World w;
    auto o = w.create("timer");
    auto c = o->add_component<Stepper>();
    int once = 0, repeated = 0;
    c->invoke(0.5, [&] { ++once; });
    c->invoke_repeating(0.1, 0.25, [&] { ++repeated; });
    run(w, 60);  // 1 s: repeats at 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 4);
    // Without the cancel, the next second would bring four more repeats, at 1.1, 1.35, 1.6 and
    // 1.85 s.
    c->cancel_invokes();
    run(w, 60);
    EXPECT_EQ(repeated, 4);
}
