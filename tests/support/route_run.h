#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/log_capture.h"

namespace test_support {

// One headless run of a named route in a fresh game, from the first scene of the build: how it
// ended, its trace, and the log lines it wrote (the ad layer's notices left out).
struct RouteRun {
    int exit_code = -1;
    std::vector<std::string> trace, log;
    std::string last_line() const { return trace.empty() ? "" : trace.back(); }
};

// `device` sets the fake device up first (no network, say).
inline RouteRun run_route(std::string_view name, const game::RouteOptions& options,
                          const std::function<void(engine::FakeServices&)>& device = {}) {
    RouteRun r;
    engine::FakeServices services;
    if (device) device(services);
    engine::World world;
    world.set_services(&services);
    world.set_trace([&](std::string_view line) { r.trace.emplace_back(line); });
    engine::set_log_sink([&](std::string_view line) {
        if (!is_ad_layer_notice(line)) r.log.emplace_back(line);
    });
    game::register_scenes(world);
    platform::headless::load_clip_lengths(world, std::string(PK_SOURCE_DIR) + "/assets/audio");
    world.scenes().load(0);
    world.step(platform::headless::kFrameSeconds);
    game::Player player(world);
    if (const game::Route* route = game::find_route(name)) r.exit_code = game::play_route(player, *route, options);
    engine::set_log_sink(nullptr);
    return r;
}

}  // namespace test_support
