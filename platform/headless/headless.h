#pragma once

#include <string>

namespace engine {
class World;
}

namespace platform::headless {

// Fixed frame of the headless game: 1/60 s of game time, run as fast as the CPU allows.
constexpr double kFrameSeconds = 1.0 / 60.0;

// Lets the silent audio know how long each clip of the audio folder plays.
void load_clip_lengths(engine::World& world, const std::string& audio_dir);

// Steps the world until the game quits (returns 0) or `max_seconds` of game time have
// passed (returns 3); max_seconds <= 0 means no limit.
int run(engine::World& world, double max_seconds);

}  // namespace platform::headless
