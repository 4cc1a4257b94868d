/*
 * Runs the game's registered scenes in a headless world and lets a scripted player act on them.
 * The constructor hooks the world's trace and the engine's log into two vectors before it
 * registers the scenes, so tests can assert on both. A test then calls load, drives the player and
 * looks objects up by name.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "support/log_capture.h"
#include "game/autoplay/player.h"
#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/game.h"
#include "game/kitchens/ingredients/controller.h"
#include "game/minigames/shelf/placed_item_coll.h"
#include "game/minigames/shelf/controller.h"
#include "platform/headless/headless.h"

namespace kitchen_test {

// The real game's scenes in a headless world, played by the scripted player.
class KitchenTest : public testing::Test {
protected:
    KitchenTest() {
        world.set_services(&services);
        world.set_trace([this](std::string_view line) { trace.emplace_back(line); });
        engine::set_log_sink([this](std::string_view line) {
            if (!test_support::is_ad_layer_notice(line)) log.emplace_back(line);
        });
        game::register_scenes(world);
        platform::headless::load_clip_lengths(world, std::string(PK_SOURCE_DIR) + "/assets/audio");
    }
    ~KitchenTest() override {
        // The sink is engine-wide and its lambda holds this, so it must be gone before the fixture
        // is, or later log lines would be written into a dead vector.
        engine::set_log_sink(nullptr);
    }

    void load(std::string_view scene) {
        world.scenes().load(scene);
        player.frames(2);
    }
    engine::Ref<engine::GameObject> find(std::string_view name) { return world.find(name); }
    bool shown(std::string_view name) { return static_cast<bool>(world.find(name)); }
    game::Donut_Making_2_Main_KX& controller() { return game::Donut_Making_2_Main_KX::_inst.get(); }
    // Matches a whole line, not part of one.
    bool traced(std::string_view line) const { return std::find(trace.begin(), trace.end(), line) != trace.end(); }

    // Declared before the world, which is given a pointer to it, so that it is destroyed after the
    // world.
    engine::FakeServices services;
    engine::World world;
    game::Player player{world};
    std::vector<std::string> trace, log;
};

}  // namespace kitchen_test
