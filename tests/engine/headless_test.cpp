#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"

using namespace engine;
using platform::headless::Hand;

namespace {

using Log = std::vector<std::string>;

// Notes the pointer's down, drag and up with the world point the pointer is at.
struct Grab : Component {
    Log* log = nullptr;
    void note(const char* what) {
        Vec3 p = world().main_camera()->screen_to_world(world().input().pointer_position, 10);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s %.1f,%.1f", what, p.x, p.y);
        log->push_back(buf);
    }
    void on_pointer_down() override { note("down"); }
    void on_pointer_drag() override { note("drag"); }
    void on_pointer_up() override { note("up"); }
};

// What the device reports, as the scripts see it in their updates.
struct Device : Component {
    int back_presses = 0;
    float tilt_x = 0;
    void update() override {
        if (world().input().back_pressed_this_frame) ++back_presses;
        tilt_x = world().input().acceleration.x;
    }
};

Ref<Camera> make_camera(World& w, Vec3 at) {
    auto o = w.create("Main Camera");
    o->tag = "MainCamera";
    o->transform().set_local_position(at);
    auto camera = o->add_component<Camera>();
    camera->half_height = 3.6f;
    return camera;
}

}  // namespace

// A camera off the origin: screen points and world points at a depth map both ways.
TEST(Headless, ScreenAndWorldMapThroughTheMainCameraAtADepth) {
    World w;
    w.set_screen_size({1280, 720});
    auto camera = make_camera(w, {1, 2, -10});
    struct Case {
        Vec2 screen;
        float depth;
        Vec3 world;
    };
    const Case cases[] = {
        {{640, 360}, 10, {1, 2, 0}},       // the centre, on the game's plane
        {{0, 0}, 10, {-5.4f, 5.6f, 0}},    // top left: y down on screen is y up in the world
        {{1280, 720}, 4, {7.4f, -1.6f, -6}},
        {{740, 260}, 12.5f, {2, 3, 2.5f}},
    };
    for (const Case& c : cases) {
        Vec3 p = camera->screen_to_world(c.screen, c.depth);
        EXPECT_NEAR(p.x, c.world.x, 1e-4f);
        EXPECT_NEAR(p.y, c.world.y, 1e-4f);
        EXPECT_NEAR(p.z, c.world.z, 1e-4f);
        Vec3 back = camera->world_to_screen_point(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(back.z, c.depth, 1e-4f);
    }
}

TEST(Headless, AHandDragsAWorldObjectAlongAPathAndLetsGoAtTheEnd) {
    World w;
    make_camera(w, {0, 0, -10});
    Log log;
    auto jug = w.create("Jug");
    jug->add_component<BoxCollider2D>();
    jug->add_component<Grab>()->log = &log;

    Hand hand(w);
    const Vec3 path[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
    ASSERT_TRUE(hand.drag_world(path));
    EXPECT_EQ(log, (Log{"down 0.0,0.0", "drag 1.0,0.0", "drag 2.0,1.0", "up 2.0,1.0"}));

    // A tap off the jug reaches nobody; one on it is a press and a release.
    log.clear();
    ASSERT_TRUE(hand.tap_world({3, 3, 0}));
    ASSERT_TRUE(hand.tap_world({0.2f, -0.2f, 0}));
    EXPECT_EQ(log, (Log{"down 0.2,-0.2", "up 0.2,-0.2"}));
}

TEST(Headless, TiltAndTheBackKeyReachTheScripts) {
    World w;
    auto device = w.create("Device")->add_component<Device>();
    Hand hand(w);
    hand.tilt_x(0.5f);
    hand.back();
    hand.back();
    EXPECT_EQ(device->back_presses, 2);
    EXPECT_FLOAT_EQ(device->tilt_x, 0.5f);
    EXPECT_NEAR(w.input().acceleration.y, -0.866f, 1e-3f);
}

TEST(Headless, WithoutACameraAWorldPointIsRefusedWithALogLine) {
    Log lines;
    set_log_sink([&](std::string_view l) { lines.emplace_back(l); });
    World w;
    Hand hand(w);
    const Vec3 path[] = {{0, 0, 0}, {1, 0, 0}};
    EXPECT_FALSE(hand.press_world({0, 0, 0}));
    EXPECT_FALSE(hand.drag_world(path));
    EXPECT_FALSE(w.input().pointer_held);
    EXPECT_EQ(w.frame(), 0u);
    set_log_sink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("no main camera"), std::string::npos);
}
