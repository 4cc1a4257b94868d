#pragma once

#include "engine/world.h"

namespace game::scenes {

// The kitchen room's little life: sparkles that twinkle in turn round the sun in its window.
// Nothing here takes a touch or draws from the game's random service, so a kitchen plays the
// same with them as without.
// They go on the room's picture, and grow with it.
void add_window_twinkles(engine::World& world, engine::Ref<engine::GameObject> room);

}  // namespace game::scenes
