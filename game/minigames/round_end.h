#pragma once

#include <string>
#include <string_view>

#include "engine/world.h"

namespace game {

// Says on the trace how a mini-game's round ended, once per round: "minigame balloon won",
// "minigame fruit lost". Players and scripts that watch the game read these lines.
inline void trace_round_end(engine::World& world, std::string_view game_name, bool won) {
    world.trace("minigame " + std::string(game_name) + (won ? " won" : " lost"));
}

}  // namespace game
