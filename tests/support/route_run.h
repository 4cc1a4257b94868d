#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "support/test_world.h"
#include "support/trace.h"

namespace test_support {

// One headless run of a named route in a fresh game, from the first scene of the build: how it
// ended, its trace, and the log lines it wrote (the ad layer's notices left out).
struct RouteRun {
    int exit_code = -1;
    std::vector<std::string> trace, log;
    // Every clip started, in order.
    std::vector<std::string> clips;
    std::string last_line() const { return trace.empty() ? "" : trace.back(); }
    bool traced_in_order(const std::vector<std::string>& lines) const {
        return test_support::traced_in_order(trace, lines);
    }
    // The line that says why the route stopped, else the last one.
    std::string stuck_line() const {
        for (const auto& line : trace)
            if (line.rfind("autoplay stuck", 0) == 0) return line;
        return last_line();
    }
};

// `device` sets the fake device up first (no network, say).
inline RouteRun run_route(std::string_view name, const game::RouteOptions& options,
                          const std::function<void(engine::FakeServices&)>& device = {}) {
    RouteRun r;
    {
        TestWorld game_world;
        if (device) device(game_world.services);
        game_world.start_game();
        game::Player player(game_world.world);
        if (const game::Route* route = game::find_route(name)) r.exit_code = game::play_route(player, *route, options);
        r.trace = std::move(game_world.trace);
        r.log = std::move(game_world.log);
        for (const auto& played : game_world.audio().history()) r.clips.push_back(played.clip);
    }
    return r;
}

}  // namespace test_support
