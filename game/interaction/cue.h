#pragma once

#include <string_view>

#include "game/core/sound_manager_own_kx.h"

namespace game {

// Plays one of the scene's sound or particle cues, e.g.
//   play_cue(&SoundManager_Own_KX::Celebration_s, "Celebration_s");
// A scene without a cue player plays nothing and says so in the log.
void play_cue(void (SoundManager_Own_KX::*cue)(), std::string_view name);

}  // namespace game
