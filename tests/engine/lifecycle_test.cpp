/*
 * Checks when a world calls its components back and when handles to its objects go dead. Tests
 * that watch callbacks attach a Recorder, which pushes "id.event" lines through a global pointer
 * into the current Events list; the test then steps the world and compares counts and positions in
 * that list. Events is declared before the World in those tests, so the list is still there while
 * the world is torn down. The Objects tests need no recorder: they look at name and tag lookup,
 * messages sent by name and transforms under a parent.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

// Where recorders write. It is null while no Events is alive, and a note is then dropped.
std::vector<std::string>* g_events = nullptr;

// Turns a callback into one line: a Recorder built with "a" writes "a.awake", "a.enable" and so
// on.
struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void note(const char* what) {
        if (g_events) g_events->push_back(id + "." + what);
    }
    void awake() override { note("awake"); }
    void on_enable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
};

// Points the global slot at its own list for as long as it lives. Keep one at a time: a second
// would take the slot over, and whichever is destroyed first would set it to null for both.
struct Events {
    std::vector<std::string> list;
    Events() { g_events = &list; }
    ~Events() { g_events = nullptr; }
    // An event that never happened gets SIZE_MAX, later than any real position. In EXPECT_LT a
    // missing left side therefore fails, while a missing right side counts as still to come.
    std::size_t index(const std::string& e) const {
        auto it = std::find(list.begin(), list.end(), e);
        return it == list.end() ? SIZE_MAX : static_cast<std::size_t>(it - list.begin());
    }
    int count(const std::string& e) const { return static_cast<int>(std::count(list.begin(), list.end(), e)); }
};

}  // namespace

TEST(Lifecycle, EveryEnableOfABuiltSceneComesBeforeAnyStart) {
    Events ev;
    World w;
    // Creating objects and adding components makes no callbacks between here and end_build.
    w.begin_build();
    auto a = w.create("a");
    a->add_component<Recorder>("a");
    auto b = w.create("b", a);
    b->add_component<Recorder>("b");
    auto hidden = w.create("hidden");
    // Switched off before its component is added, so this recorder has not yet been on an active
    // object.
    hidden->set_active(false);
    hidden->add_component<Recorder>("hidden");
    EXPECT_TRUE(ev.list.empty());  // nothing runs while the scene is being wired
    w.end_build();
    w.step(1.0 / 60);
    EXPECT_LT(ev.index("a.awake"), ev.index("a.enable"));
    // b is built after a and sits under it, yet its enable comes before a's start: enabling goes
    // through the whole scene first. In the same way both starts come before the first update.
    EXPECT_LT(ev.index("b.enable"), ev.index("a.start"));
    EXPECT_LT(ev.index("a.start"), ev.index("a.update"));
    EXPECT_LT(ev.index("b.start"), ev.index("a.update"));
    EXPECT_EQ(ev.count("hidden.awake"), 0);  // an inactive object wakes when first activated

    // Activation runs awake and enable at once, inside this call; start waits for the next step.
    hidden->set_active(true);
    EXPECT_EQ(ev.count("hidden.awake"), 1);
    EXPECT_EQ(ev.count("hidden.enable"), 1);
    w.step(1.0 / 60);
    EXPECT_EQ(ev.count("hidden.start"), 1);
    // One more frame, to show that a start is not repeated.
    w.step(1.0 / 60);
    EXPECT_EQ(ev.count("a.start"), 1);
}

// A scene asked for during a frame is built at its end and has started before that frame is
// drawn: what its starts hide or move is never seen as built. Its first update is the next frame's.
TEST(Lifecycle, ASceneLoadedDuringAFrameHasStartedWhenTheFrameEnds) {
    Events ev;
    World w;
    w.scenes().add("First", [](World& world) { world.create("first"); });
    w.scenes().add("Second", [](World& world) { world.create("second")->add_component<Recorder>("second"); });
    // Gives the world a scene and a finished frame before the second load is asked for.
    w.scenes().load("First");
    w.step(1.0 / 60);
    w.scenes().load("Second");
    w.step(1.0 / 60);
    // This single step built the scene and ran its start, but no update yet.
    EXPECT_EQ(ev.count("second.start"), 1);
    EXPECT_EQ(ev.count("second.update"), 0);
    w.step(1.0 / 60);
    EXPECT_EQ(ev.count("second.start"), 1);
    EXPECT_EQ(ev.count("second.update"), 1);
}

// Components that become ready to run after the scene has settled: each starts once, before
// its first update, however it got there.
TEST(Lifecycle, LateComersStartOnceBeforeTheirFirstUpdate) {
    struct Adder : Component {
        bool added = false;
        void update() override {
            // Without the flag a new Recorder would be added on each frame and the counts below
            // would grow.
            if (added) return;
            added = true;
            game_object().add_component<Recorder>("added");
        }
    };
    Events ev;
    World w;
    auto a = w.create("a");
    auto late = a->add_component<Recorder>("late");
    // Three ways to be late: disabled at first, under an inactive parent, or added during another
    // component's update.
    late->set_enabled(false);
    auto parent = w.create("parent");
    parent->set_active(false);
    auto moved = w.create("moved", parent);
    moved->add_component<Recorder>("moved");
    w.create("adder")->add_component<Adder>();
    for (int i = 0; i < 5; ++i) w.step(1.0 / 60);
    EXPECT_EQ(ev.count("late.start"), 0);
    EXPECT_EQ(ev.count("moved.start"), 0);

    // Enabled before step six of seven, so it updates in steps six and seven.
    late->set_enabled(true);
    w.step(1.0 / 60);
    moved->transform().set_parent(nullptr);  // out from under the inactive parent
    w.step(1.0 / 60);
    for (const char* id : {"late", "moved", "added"}) {
        std::string name = id;
        EXPECT_EQ(ev.count(name + ".start"), 1) << id;
        EXPECT_LT(ev.index(name + ".start"), ev.index(name + ".update")) << id;
    }
    EXPECT_EQ(ev.count("late.update"), 2);
    EXPECT_EQ(ev.count("moved.update"), 1);
    // Added during step one and first updated in step two, which leaves steps two to seven: six
    // updates.
    EXPECT_EQ(ev.count("added.update"), 6);
}

TEST(Lifecycle, DeactivationDisablesTheSubtreeAndReactivationEnablesIt) {
    Events ev;
    World w;
    auto a = w.create("a");
    a->add_component<Recorder>("a");
    auto b = w.create("b", a);
    b->add_component<Recorder>("b");
    auto off = w.create("off", a);
    off->add_component<Recorder>("off");
    off->set_active(false);
    w.step(1.0 / 60);
    // Drops the start-up events, including what "off" may have noted before it was switched off,
    // so the exact comparison below sees this deactivation alone.
    ev.list.clear();
    a->set_active(false);
    // The parent comes before its child, and no step is needed. "off" is missing because it was
    // inactive already.
    EXPECT_EQ(ev.list, (std::vector<std::string>{"a.disable", "b.disable"}));
    w.step(1.0 / 60);
    EXPECT_EQ(ev.count("a.update"), 0);
    a->set_active(true);
    EXPECT_EQ(ev.count("b.enable"), 1);
    // Its own flag is still false, so switching the parent back on does not reach it.
    EXPECT_EQ(ev.count("off.enable"), 0);
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesDie) {
    Events ev;
    World w;
    auto a = w.create("a");
    auto rec = a->add_component<Recorder>("a");
    auto child = w.create("child", a);
    w.step(1.0 / 60);

    // Destroys its victim, then reads the handle again in the same update. On later frames the
    // handle reads as null and the update returns early.
    struct Killer : Component {
        Ref<GameObject> victim;
        bool still_there_in_frame = false;
        void update() override {
            if (!victim) return;
            world().destroy(victim);
            still_there_in_frame = victim != nullptr;
        }
    };
    auto k = w.create("killer")->add_component<Killer>();
    k->victim = a;
    w.step(1.0 / 60);  // the killer starts and destroys in its first update
    EXPECT_TRUE(k->still_there_in_frame);
    // The object, its child and its component go together, so handles to all three read as null
    // after the step.
    EXPECT_TRUE(a == nullptr);
    EXPECT_TRUE(child == nullptr);
    EXPECT_TRUE(rec == nullptr);
    EXPECT_EQ(ev.count("a.destroy"), 1);
    EXPECT_EQ(ev.count("a.disable"), 1);
    // Calling through a dead handle throws rather than touching freed memory.
    EXPECT_THROW(a->set_active(true), DeadReference);
    EXPECT_FALSE(w.find("a"));
    w.step(1.0 / 60);
    EXPECT_EQ(ev.count("a.update"), 2);  // it still updated in the frame it died, before the killer
}

// A class-wide slot can hold a handle longer than its world lives; it must read as gone.
TEST(Lifecycle, HandlesOutlivingTheirWorldReadAsDead) {
    // Declared outside the block so that both handles outlive the world.
    Ref<GameObject> object;
    Ref<Component> component;
    {
        World w;
        object = w.create("kept in a slot");
        component = object->add_component<Component>();
        w.step(1.0 / 60);
        ASSERT_TRUE(object != nullptr);
    }
    EXPECT_TRUE(object == nullptr);
    EXPECT_TRUE(component == nullptr);
    EXPECT_THROW(object->set_active(false), DeadReference);
}

TEST(Lifecycle, AFaultInOneUpdateIsLoggedAndTheOthersRun) {
    struct Bad : Component {
        Ref<GameObject> never_wired;
        // The handle was never assigned, so calling through it faults on each update.
        void update() override { never_wired->set_active(false); }
    };
    test_support::LogCapture log;
    Events ev;
    World w;
    std::vector<std::string> faults;
    w.set_fault_watcher([&](std::string_view l) { faults.emplace_back(l); });
    w.create("bad")->add_component<Bad>();
    w.create("good")->add_component<Recorder>("good");
    w.step(1.0 / 60);
    w.step(1.0 / 60);
    // The good component updated in both frames although "bad" was created before it. The faulty
    // one is not switched off either: two frames give two lines.
    EXPECT_EQ(ev.count("good.update"), 2);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("'bad' update"), std::string::npos);
    // Each fault is an error line, and the world's watcher hears the same line.
    EXPECT_EQ(log.errors, log.lines);
    EXPECT_EQ(faults, log.lines);
}

TEST(Objects, FindByNameAndTagSeesActiveObjectsOnly) {
    World w;
    auto a = w.create("Pot");
    a->tag = "pasta";
    auto b = w.create("Pot_2");
    b->tag = "pasta";
    b->set_active(false);
    EXPECT_TRUE(w.find("Pot") == a);
    // An inactive object yields an empty handle, the same as a name that does not exist.
    EXPECT_FALSE(w.find("Pot_2"));
    EXPECT_EQ(w.find_all_with_tag("pasta").size(), 1u);
    b->set_active(true);
    EXPECT_EQ(w.find_all_with_tag("pasta").size(), 2u);
}

TEST(Objects, SendMessageCallsTheNamedOperationOnEveryComponent) {
    struct Listener : Component {
        int watched = 0;
        void VideoWatches() { ++watched; }
        const Operations* operations() const override {
            // The table is static because a pointer to it is returned and must stay valid after
            // the call.
            static const Operations ops = operations_of<Listener>({{"VideoWatches", &Listener::VideoWatches}});
            return &ops;
        }
    };
    World w;
    auto o = w.create("Watch_Btn");
    auto l1 = o->add_component<Listener>();
    auto l2 = o->add_component<Listener>();
    EXPECT_TRUE(send_message(*o, "VideoWatches"));
    // No component has an operation of this name, so the result is false and neither counter
    // moves.
    EXPECT_FALSE(send_message(*o, "RewardedVideoFailed"));
    EXPECT_EQ(l1->watched, 1);
    EXPECT_EQ(l2->watched, 1);
}

TEST(Objects, WorldTransformsFollowTheParentChain) {
    World w;
    auto parent = w.create("parent");
    parent->transform().set_local_position({1, 2, 0});
    parent->transform().set_local_scale({2, 2, 1});
    parent->transform().set_local_euler({0, 0, 90});
    auto child = w.create("child", parent);
    child->transform().set_local_position({1, 0, 0});
    Vec3 p = child->transform().position();
    // Scale, then turn, then move: (1, 0) doubles to (2, 0), a quarter turn makes it (0, 2), and
    // adding (1, 2) gives (1, 4).
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    // Sets a world position, so the local one has to be worked back through the parent: here (-1,
    // 0.5).
    child->transform().set_position({0, 0, 0});
    p = child->transform().position();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
    child->transform().set_local_euler({0, 0, -1080});
    EXPECT_FLOAT_EQ(child->transform().local_euler().z, -1080);  // never wrapped
    // Leaving the parent keeps the world position by default, so the child stays at the origin.
    child->transform().set_parent(nullptr);
    p = child->transform().position();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
}
