#pragma once

#include <string>
#include <string_view>

#include "engine/world.h"

namespace game {

// Says on the trace how a mini-game's round ended, once per round: "minigame balloon won",
// "minigame fruit lost". Players and scripts that watch the game read these lines.
enum class Round { Won, Lost };
inline void trace_round_end(engine::World& world, std::string_view game_name, Round end) {
    world.trace("minigame " + std::string(game_name) + (end == Round::Won ? " won" : " lost"));
}

}  // namespace game
