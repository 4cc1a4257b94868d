/*
 * Checks which colliders count as touching, how contacts are reported to components and how bodies
 * fall. Contact tests build objects with make, which attaches a ContactLog, then add a collider
 * with one of the shape helpers, step the world and compare the shared log. A contact writes a
 * line for each listening component on both sides, so order and count can both be read from the
 * log. The last test works out the expected reports itself, from a brute-force check of pairs, and
 * compares them over many frames.
 */
#include "engine/physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/world.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;
using Log = std::vector<std::string>;

// Writes "Self enter Other" (or exit, with a 2d mark) into a shared log.
struct ContactLog : Component {
    // Must be set before the first contact, since note writes through it unchecked; make does
    // that.
    Log* log = nullptr;
    // Optional hook, run after the line is written, that lets a test change the world in the
    // middle of the reports.
    std::function<void(GameObject&)> on_enter;
    void note(const char* what, GameObject& other) { log->push_back(name() + " " + what + " " + other.name); }
    void on_trigger_enter(GameObject& o) override {
        note("enter", o);
        if (on_enter) on_enter(o);
    }
    void on_trigger_exit(GameObject& o) override { note("exit", o); }
    void on_trigger_enter_2d(GameObject& o) override {
        note("enter2d", o);
        if (on_enter) on_enter(o);
    }
    void on_trigger_exit_2d(GameObject& o) override { note("exit2d", o); }
};

Ref<GameObject> make(World& w, Log& log, const std::string& name, Vec3 at) {
    auto o = w.create(name);
    o->transform().set_local_position(at);
    // The log pointer is set right away, before a step can report anything.
    o->add_component<ContactLog>()->log = &log;
    return o;
}

// Shape helpers make triggers unless told otherwise, as a pair is reported only if at least one
// side is a trigger.
Ref<BoxCollider2D> box2d(const Ref<GameObject>& o, bool trigger = true, Vec2 size = {1, 1}) {
    auto c = o->add_component<BoxCollider2D>();
    c->is_trigger = trigger;
    c->size = size;
    return c;
}

Ref<BoxCollider> box3d(const Ref<GameObject>& o, bool trigger = true, Vec3 size = {1, 1, 1}) {
    auto c = o->add_component<BoxCollider>();
    c->is_trigger = trigger;
    c->size = size;
    return c;
}

Ref<CircleCollider2D> circle(const Ref<GameObject>& o, float radius = 0.5f) {
    auto c = o->add_component<CircleCollider2D>();
    c->is_trigger = true;
    c->radius = radius;
    return c;
}

}  // namespace

// Two objects, A at the origin and B where the case puts it: do they report a contact?
TEST(Physics, ShapesTouchExactly) {
    struct Case {
        const char* name;
        // Runs before the first step, so no contact exists yet when the shapes are arranged.
        std::function<void(Ref<GameObject> a, Ref<GameObject> b)> setup;
        bool touch;
    };
    auto at = [](Ref<GameObject> o, Vec3 p) { o->transform().set_local_position(p); };
    const Case cases[] = {
        {"2D boxes overlapping",
         [&](auto a, auto b) {
             // Half widths add up to 1, more than the 0.9 between centres. One trigger is enough,
             // so B is a plain collider.
             box2d(a);
             box2d(b, false);
             at(b, {0.9f, 0, 0});
         },
         true},
        {"2D boxes apart",
         [&](auto a, auto b) {
             box2d(a);
             box2d(b);
             at(b, {1.1f, 0, 0});
         },
         false},
        {"2D box grown by its parent's scale",
         [&](auto a, auto b) {
             box2d(a);
             auto parent = b->world().create("parent");
             parent->transform().set_local_scale({2, 2, 1});
             // False keeps the child's local values as they are, so the parent's scale really
             // enlarges it. Its half width becomes 1, and 1.4 is within 0.5 + 1.
             b->transform().set_parent(parent.try_get(), false);
             box2d(b);
             at(parent, {1.4f, 0, 0});
         },
         true},
        {"2D box turned: its corner reaches further",
         [&](auto a, auto b) {
             // Turned by 45 degrees, the corner reaches 0.707 instead of 0.5. With B's 0.5 that is
             // 1.207, just over the distance of 1.2.
             box2d(a);
             a->transform().set_local_euler({0, 0, 45});
             box2d(b);
             at(b, {1.2f, 0, 0});
         },
         true},
        {"2D box turned: no contact where its bounding box would be",
         [&](auto a, auto b) {
             // B covers 0.5 to 0.7 on both axes, inside A's bounding box, which reaches 0.707. The
             // turned square itself ends where x + y is 0.707, and B's nearest corner has a sum of
             // 1.
             box2d(a);
             a->transform().set_local_euler({0, 0, 45});
             box2d(b, true, {0.2f, 0.2f});
             at(b, {0.6f, 0.6f, 0});
         },
         false},
        {"circle and box side by side",
         [&](auto a, auto b) {
             circle(a);
             box2d(b);
             at(b, {0.95f, 0, 0});
         },
         true},
        {"circle off a box's corner",
         [&](auto a, auto b) {
             // The box's nearest corner is at (0.4, 0.4), 0.566 from the centre and so outside the
             // radius of 0.5, though the bounding boxes overlap.
             circle(a);
             box2d(b);
             at(b, {0.9f, 0.9f, 0});
         },
         false},
        {"two circles",
         [&](auto a, auto b) {
             circle(a);
             circle(b);
             at(b, {0.9f, 0, 0});
         },
         true},
        {"3D boxes",
         [&](auto a, auto b) {
             box3d(a);
             box3d(b, false);
             at(b, {0.5f, 0.5f, 0.5f});
         },
         true},
        {"3D boxes apart in depth",
         [&](auto a, auto b) {
             // Aligned in x and y; only the depth, 1.5 against half depths summing to 1, keeps
             // them apart.
             box3d(a);
             box3d(b);
             at(b, {0, 0, 1.5f});
         },
         false},
        {"flat 3D boxes at one depth",
         [&](auto a, auto b) {
             // No thickness on one axis is still a shape: two flat boxes in the same plane touch.
             box3d(a, true, {1, 1, 0});
             box3d(b, true, {1, 1, 0});
             at(b, {0.5f, 0, 0});
         },
         true},
        {"3D box shrunk to nothing",
         [&](auto a, auto b) {
             // With no size on any axis there is no contact, even in the middle of a larger box.
             box3d(a, true, {0, 0, 0});
             box3d(b, true, {2, 2, 2});
         },
         false},
        {"2D never meets 3D",
         [&](auto a, auto b) {
             // Both are triggers at the same spot, so only the difference in kind keeps them from
             // reporting.
             box2d(a);
             box3d(b);
         },
         false},
        {"neither is a trigger",
         [&](auto a, auto b) {
             box2d(a, false);
             box2d(b, false);
         },
         false},
        {"a disabled collider",
         [&](auto a, auto b) {
             box2d(a)->set_enabled(false);
             box2d(b);
         },
         false},
        {"an inactive object",
         [&](auto a, auto b) {
             box2d(a);
             box2d(b);
             b->set_active(false);
         },
         false},
    };
    for (const Case& c : cases) {
        World w;
        Log log;
        auto a = make(w, log, "A", {});
        auto b = make(w, log, "B", {});
        c.setup(a, b);
        w.step(kFrame);
        // One contact gives two lines, one from each side.
        EXPECT_EQ(log.size(), c.touch ? 2u : 0u) << c.name;
    }
}

TEST(Physics, EnterOnceExitWhenApartInBuildOrderToEveryComponent) {
    World w;
    Log log;
    auto trigger = make(w, log, "T", {});
    box3d(trigger);
    auto a = make(w, log, "A", {0.5f, 0, 0});
    box3d(a, false);
    auto b = make(w, log, "B", {-0.5f, 0, 0});
    box3d(b, false);
    // Every enabled component of an object hears the report; a disabled one does not.
    a->add_component<ContactLog>()->log = &log;
    // A second listener on B, disabled, which must add no line of its own.
    auto muted = b->add_component<ContactLog>();
    muted->log = &log;
    muted->set_enabled(false);

    w.step(kFrame);
    // A has two enabled listeners and so appears twice; B's muted one is absent. A and B meet at x
    // = 0, but neither is a trigger, so nothing is reported between them.
    EXPECT_EQ(log, (Log{"T enter A", "A enter T", "A enter T", "T enter B", "B enter T"}));
    log.clear();
    w.step(kFrame);
    EXPECT_TRUE(log.empty()) << "a contact that goes on is not reported again";

    // Moved 5 up, out of reach of both. The exits come in the same order as the enters did.
    trigger->transform().set_local_position({0, 5, 0});
    w.step(kFrame);
    EXPECT_EQ(log, (Log{"T exit A", "A exit T", "A exit T", "T exit B", "B exit T"}));

    // The same in 2D, with the 2D twins of the callbacks.
    World w2;
    Log log2;
    box2d(make(w2, log2, "Topping", {}));
    box2d(make(w2, log2, "Pasta", {0.3f, 0, 0}));
    w2.step(kFrame);
    w2.find("Topping")->transform().set_local_position({3, 0, 0});
    w2.step(kFrame);
    EXPECT_EQ(log2,
              (Log{"Topping enter2d Pasta", "Pasta enter2d Topping", "Topping exit2d Pasta", "Pasta exit2d Topping"}));
}

TEST(Physics, ReportsOfOneFrameAreComputedBeforeAnyIsHandedOut) {
    World w;
    Log log;
    auto bin = make(w, log, "Bin", {});
    box3d(bin);
    auto a = make(w, log, "A", {0.4f, 0, 0});
    box3d(a, false);
    auto b = make(w, log, "B", {-0.4f, 0, 0});
    box3d(b, false);
    // A's report moves the bin away and destroys B; the bin still hears of B this frame.
    a->component<ContactLog>()->on_enter = [&](GameObject&) {
        bin->transform().set_local_position({0, 10, 0});
        // B is marked for destruction while its own report is still waiting to be handed out.
        w.destroy(b);
    };
    w.step(kFrame);
    // The bin still hears of B although it has moved away, since the pairs were settled
    // beforehand. B, already destroyed, gets no call, so "B enter Bin" is missing.
    EXPECT_EQ(log, (Log{"Bin enter A", "A enter Bin", "Bin enter B"}));
    log.clear();
    w.step(kFrame);
    EXPECT_EQ(log, (Log{"Bin exit A", "A exit Bin"})) << "the destroyed B is forgotten without an exit";
}

TEST(Physics, ASideSwitchedOffIsForgottenAndComesBackWithAFreshEnter) {
    struct Case {
        const char* name;
        // An empty "on" marks a case with no way back; the loop stops there after checking the
        // silence.
        std::function<void(Ref<GameObject>)> off, on;
    };
    const Case cases[] = {
        {"collider disabled", [](auto o) { o->template component<BoxCollider2D>()->set_enabled(false); },
         [](auto o) { o->template component<BoxCollider2D>()->set_enabled(true); }},
        {"object hidden", [](auto o) { o->set_active(false); }, [](auto o) { o->set_active(true); }},
        {"object destroyed", [](auto o) { o->world().destroy(o); }, nullptr},
    };
    for (const Case& c : cases) {
        World w;
        Log log;
        box2d(make(w, log, "Knife", {}));
        auto mark = make(w, log, "Mark", {0.2f, 0, 0});
        box2d(mark);
        w.step(kFrame);
        // Drops the first enter, so that anything left in the log after switching off would be an
        // unwanted exit.
        log.clear();
        c.off(mark);
        w.step(kFrame);
        w.step(kFrame);
        EXPECT_TRUE(log.empty()) << c.name;
        if (!c.on) continue;
        c.on(mark);
        w.step(kFrame);
        // Neither object has moved. The enter comes again because the pair was forgotten, not
        // because the shapes parted.
        EXPECT_EQ(log, (Log{"Knife enter2d Mark", "Mark enter2d Knife"})) << c.name;
    }
}

TEST(Physics, BodiesFallWithTheirOwnGravity) {
    struct Case {
        const char* name;
        std::function<void(Ref<GameObject>)> setup;
        Vec3 after_one_second;
    };
    // Velocity first, then position, each 1/60 s frame: after n frames y = -g dt^2 n (n + 1) / 2.
    const float fall = -Physics::gravity * static_cast<float>(kFrame * kFrame) * 60 * 61 / 2;
    const Case cases[] = {
        {"3D body", [](auto o) { o->template add_component<Rigidbody>(); }, {0, fall, 0}},
        {"3D body without gravity keeps its velocity",
         [](auto o) {
             auto body = o->template add_component<Rigidbody>();
             // With no gravity the velocity stays constant, so one second moves the body by
             // exactly that velocity.
             body->use_gravity = false;
             body->velocity = {1, 0, -2};
         },
         {1, 0, -2}},
        {"3D kinematic body stays", [](auto o) { o->template add_component<Rigidbody>()->is_kinematic = true; }, {}},
        {"2D body at half gravity",
         [](auto o) { o->template add_component<Rigidbody2D>()->gravity_scale = 0.5f; },
         {0, fall / 2, 0}},
        {"2D body without gravity",
         [](auto o) {
             auto body = o->template add_component<Rigidbody2D>();
             body->gravity_scale = 0;
             body->velocity = {2, 1};
         },
         {2, 1, 0}},
        {"2D kinematic body stays", [](auto o) { o->template add_component<Rigidbody2D>()->is_kinematic = true; }, {}},
    };
    for (const Case& c : cases) {
        World w;
        auto o = w.create("fruit");
        c.setup(o);
        for (int i = 0; i < 60; ++i) w.step(kFrame);
        Vec3 p = o->transform().position();
        EXPECT_NEAR(p.x, c.after_one_second.x, 1e-3) << c.name;
        EXPECT_NEAR(p.y, c.after_one_second.y, 1e-3) << c.name;
        EXPECT_NEAR(p.z, c.after_one_second.z, 1e-3) << c.name;
    }

    // Game time stops the bodies with it.
    World w;
    auto o = w.create("fruit");
    o->add_component<Rigidbody>();
    w.set_time_scale(0);
    w.step(kFrame);
    // Compared exactly: at a time scale of zero the body must not move at all.
    EXPECT_EQ(o->transform().position(), (Vec3{}));
}

// Many boxes wander at random for a while: every frame, the reports are exactly the pairs that
// began or stopped touching since the last frame, the ends before the beginnings.
TEST(Physics, ReportsFollowTheTouchingPairsFrameByFrame) {
    World w;
    Log log;
    std::vector<Ref<GameObject>> items;
    // Plain pointers are fine here because no object is destroyed during the test.
    std::vector<Collider*> colliders;
    // Even items are 3D and odd ones 2D. Triggers are 0, 4, 8 and 12 in 3D and 1, 5, 7, 11 and 13
    // in 2D, so the crowd also holds pairs without a trigger and pairs of mixed kind.
    for (int i = 0; i < 14; ++i) {
        auto o = make(w, log, "I" + std::to_string(i), {});
        if (i % 2 == 0)
            colliders.push_back(box3d(o, i % 4 == 0, {0.8f, 0.8f, 0.8f}).try_get());
        else
            colliders.push_back(box2d(o, i % 3 != 0, {0.8f, 0.8f}).try_get());
        items.push_back(o);
    }
    // A fixed seed repeats the same walk, so a frame number in a failure can be run again.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> step(-0.25f, 0.25f);
    // Pairs touching after the previous frame, lower index first. It starts empty, so contacts of
    // the first frame count as enters.
    std::set<std::pair<int, int>> touching;
    for (int frame = 0; frame < 300; ++frame) {
        for (auto& o : items) {
            // Braces evaluate the three draws from left to right, which keeps the walk in a fixed
            // order.
            Vec3 p = o->transform().local_position() + Vec3{step(rng), step(rng), step(rng) * 0.5f};
            // Keeps the boxes crowded in a small space, so contacts go on beginning and ending.
            p.x = std::clamp(p.x, -1.5f, 1.5f);
            p.y = std::clamp(p.y, -1.5f, 1.5f);
            p.z = std::clamp(p.z, -1.0f, 1.0f);
            o->transform().set_local_position(p);
        }
        log.clear();
        w.step(kFrame);

        // Worked out after the step from the same positions, as there are no bodies to move
        // anything. Starting j above i takes each pair once.
        std::set<std::pair<int, int>> now;
        for (int i = 0; i < 14; ++i)
            for (int j = i + 1; j < 14; ++j)
                if ((colliders[i]->is_trigger || colliders[j]->is_trigger) &&
                    Physics::overlapping(*colliders[i], *colliders[j]))
                    now.insert({i, j});
        Log exits, enters;
        auto line = [&](int a, int b, const char* what) {
            // The first item's kind decides the suffix; both sides of a touching pair are of the
            // same kind.
            std::string kind = colliders[a]->is_2d() ? std::string(what) + "2d" : what;
            return "I" + std::to_string(a) + " " + kind + " I" + std::to_string(b);
        };
        for (auto [i, j] : touching)
            if (!now.count({i, j})) exits.insert(exits.end(), {line(i, j, "exit"), line(j, i, "exit")});
        for (auto [i, j] : now)
            if (!touching.count({i, j})) enters.insert(enters.end(), {line(i, j, "enter"), line(j, i, "enter")});
        touching = now;

        // Has to hold before the log is split below: with fewer lines than expected exits, the
        // split point would lie past the end.
        ASSERT_EQ(log.size(), exits.size() + enters.size()) << "frame " << frame;
        // The first lines, as many as there are expected exits, must be those exits. This is what
        // checks that ends come before beginnings.
        Log got_exits(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(exits.size()));
        Log got_enters(log.begin() + static_cast<std::ptrdiff_t>(exits.size()), log.end());
        // Order inside each group is not under test here, so both sides are sorted before
        // comparing.
        std::sort(got_exits.begin(), got_exits.end());
        std::sort(got_enters.begin(), got_enters.end());
        std::sort(exits.begin(), exits.end());
        std::sort(enters.begin(), enters.end());
        // Stops at the first wrong frame, so later frames do not bury it under more failures.
        ASSERT_EQ(got_exits, exits) << "frame " << frame;
        ASSERT_EQ(got_enters, enters) << "frame " << frame;
    }
}
