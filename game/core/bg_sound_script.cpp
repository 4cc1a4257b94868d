/*
 * Asks the world, at start, to carry its object across loads.
 */
#include "game/core/bg_sound_script.h"

#include "engine/world.h"

namespace game {

void BgSoundScript::start() { world().keep_across_loads(game_object()); }

}  // namespace game
