#pragma once

#include "engine/world.h"

namespace game::scenes {

// The kitchen room's little life: sparkles that twinkle in turn round the sun in its window.
// Nothing here takes a touch or draws from the game's random service, so a kitchen plays the
// same with them as without.
void add_window_twinkles(engine::World& world);

}  // namespace game::scenes
