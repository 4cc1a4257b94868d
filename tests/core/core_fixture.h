#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/core/ad_calls.h"
#include "game/core/bg_sound_controller.h"
#include "game/core/hidden_button_access.h"
#include "game/core/scene_names.h"
#include "game/menus/mode_selection/controller.h"
#include "game/core/sound_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "support/trace.h"

namespace core_test {

// A headless world with fake device services, its trace and log recorded, and small scenes
// added by each test.
class CoreTest : public testing::Test {
protected:
    CoreTest() {
        world.set_services(&services);
        world.set_trace([this](std::string_view line) { trace.emplace_back(line); });
        engine::set_log_sink([this](std::string_view line) { log.emplace_back(line); });
    }
    ~CoreTest() override {
        engine::set_log_sink(nullptr);
    }

    void frame() { world.step(1.0 / 60); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Steps whole frames until at least `seconds` have passed (real time; game time too unless
    // the time scale is changed).
    void advance(double seconds) {
        double end = world.real_time() + seconds - 1e-9;
        while (world.real_time() < end) frame();
    }
    void add_scene(std::string_view name, std::function<void(engine::World&)> builder) {
        world.scenes().add(std::string(name), std::move(builder));
    }
    void load(std::string_view name) {
        world.scenes().load(name);
        frame();
    }
    engine::SilentAudio& audio() { return dynamic_cast<engine::SilentAudio&>(world.audio()); }
    // Live objects of this name, active or not.
    int count_named(std::string_view name) const {
        int n = 0;
        for (auto& o : world.objects())
            if (!o->destroyed() && o->name == name) ++n;
        return n;
    }
    bool traced(std::string_view line) const {
        for (auto& l : trace)
            if (l == line) return true;
        return false;
    }
    bool logged(std::string_view line) const {
        for (auto& l : log)
            if (l == line) return true;
        return false;
    }

    // The services outlive the world that uses them.
    engine::FakeServices services;
    engine::World world;
    std::vector<std::string> trace;
    std::vector<std::string> log;
};

}  // namespace core_test
