#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/core/ad_calls.h"
#include "game/core/bg_sound_controller.h"
#include "game/serving/book_checking_controller.h"
#include "game/menus/recipe_book/controller.h"
#include "game/serving/donut_controller_comparison_kx.h"
#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"
#include "game/core/scene_names.h"
#include "game/menus/mode_selection/controller.h"
#include "game/core/sound_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/log_capture.h"
#include "support/trace.h"

namespace menu_test {

// The whole game in a headless world with fake device services (online), preferences in memory,
// the real scene catalogue and clip lengths, its trace and log recorded.
class GameTest : public testing::Test {
protected:
    GameTest() {
        world.set_services(&services);
        world.set_trace([this](std::string_view line) { trace.emplace_back(line); });
        engine::set_log_sink([this](std::string_view line) {
            if (!test_support::is_ad_layer_notice(line)) log.emplace_back(line);
        });
        game::register_scenes(world);
        platform::headless::load_clip_lengths(world, std::string(PK_SOURCE_DIR) + "/assets/audio");
    }
    ~GameTest() override {
        engine::set_log_sink(nullptr);
    }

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
    // Loads a scene and runs its first two frames (build, then start).
    void load(std::string_view name) {
        world.scenes().load(name);
        frames(2);
    }
    engine::Ref<engine::GameObject> find(std::string_view name) const { return world.find(name); }
    // Any live object of this name, shown or hidden.
    engine::GameObject* any_named(std::string_view name) const {
        for (auto& o : world.objects())
            if (!o->destroyed() && o->name == name) return o.get();
        return nullptr;
    }
    bool traced(std::string_view line) const { return std::find(trace.begin(), trace.end(), line) != trace.end(); }
    bool traced_in_order(const std::vector<std::string>& lines) const {
        return test_support::traced_in_order(trace, lines);
    }

    engine::FakeServices services;
    engine::World world;
    std::vector<std::string> trace;
    std::vector<std::string> log;
};

}  // namespace menu_test
