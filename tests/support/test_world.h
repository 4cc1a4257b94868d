#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/log_capture.h"
#include "support/trace.h"

namespace test_support {

// How a test world is set up.
struct WorldSetup {
    // The game's scene catalogue and the lengths of its clips; off, the test adds small scenes of
    // its own.
    bool game_scenes = true;
    // The log lines are kept in `log` (the ad layer's notices too, when `ad_notices`); off, the
    // test watches the log in its own way (a LogCapture).
    bool record_log = true;
    bool ad_notices = false;
    // Frames run by load(): the first builds the scene, the second starts it.
    int load_frames = 2;
    engine::WorldConfig config{};
};

// A headless world on fake device services (online), preferences in memory unless the config
// names a file, its trace and log recorded for the life of the object. Every test that plays the
// game, a scene of it or a scene of its own starts from one of these.
class TestWorld {
public:
    explicit TestWorld(WorldSetup setup = {}) : setup_(std::move(setup)), world(setup_.config) {
        world.set_services(&services);
        world.set_trace([this](std::string_view line) { trace.emplace_back(line); });
        if (setup_.record_log)
            engine::set_log_sink([this](std::string_view line) {
                if (setup_.ad_notices || !is_ad_layer_notice(line)) log.emplace_back(line);
            });
        if (setup_.game_scenes) {
            game::register_scenes(world);
            platform::headless::load_clip_lengths(world, std::string(PK_SOURCE_DIR) + "/assets/audio");
        }
    }
    virtual ~TestWorld() {
        if (setup_.record_log) engine::set_log_sink(nullptr);
    }
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    void frame() { world.step(platform::headless::kFrameSeconds); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Whole frames until at least `seconds` of real time have passed (game time too, unless
    // something stopped the game clock).
    void advance(double seconds) {
        double end = world.real_time() + seconds - 1e-9;
        while (world.real_time() < end) frame();
    }
    void add_scene(std::string_view name, std::function<void(engine::World&)> builder) {
        world.scenes().add(std::string(name), std::move(builder));
    }
    void load(std::string_view name) {
        world.scenes().load(name);
        frames(setup_.load_frames);
    }
    // The game from the first scene of the build, as it starts.
    void start_game() {
        world.scenes().load(0);
        frame();
    }

    engine::Ref<engine::GameObject> find(std::string_view name) const { return world.find(name); }
    bool shown(std::string_view name) const { return static_cast<bool>(world.find(name)); }
    // Any live object of this name, shown or hidden.
    engine::GameObject* any_named(std::string_view name) const {
        for (auto& o : world.objects())
            if (!o->destroyed() && o->name == name) return o.get();
        return nullptr;
    }
    // Live objects of this name, active or not.
    int count_named(std::string_view name) const {
        int n = 0;
        for (auto& o : world.objects())
            if (!o->destroyed() && o->name == name) ++n;
        return n;
    }
    engine::SilentAudio& audio() { return dynamic_cast<engine::SilentAudio&>(world.audio()); }

    bool traced(std::string_view line) const { return std::find(trace.begin(), trace.end(), line) != trace.end(); }
    bool traced_in_order(const std::vector<std::string>& lines) const {
        return test_support::traced_in_order(trace, lines);
    }
    bool logged(std::string_view line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

private:
    WorldSetup setup_;

public:
    // The services outlive the world that uses them.
    engine::FakeServices services;
    engine::World world;
    std::vector<std::string> trace;
    std::vector<std::string> log;
};

// The same as a test fixture.
class WorldTest : public testing::Test, public TestWorld {
protected:
    explicit WorldTest(WorldSetup setup = {}) : TestWorld(std::move(setup)) {}
};

}  // namespace test_support
