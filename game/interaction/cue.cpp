/*
 * Calls the given member function on the current SoundManager_Own_KX, or logs the cue's name when
 * try_get finds none.
 */
#include "game/interaction/cue.h"

#include <string>

#include "engine/log.h"

namespace game {

void play_cue(void (SoundManager_Own_KX::*cue)(), std::string_view name) {
    if (auto* player = SoundManager_Own_KX::Instance.try_get()) {
        (player->*cue)();
        return;
    }
    engine::log_line("No SoundManager_Own_KX in this scene: cue " + std::string(name) + " not played");
}

}  // namespace game
