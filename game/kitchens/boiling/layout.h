#pragma once

#include "engine/math.h"

// Where the boiling scene's pot and its places stand (world units), for its builder and its grid.
namespace game::scenes::boiling {

using engine::Vec3;

// The pot, on the stove top's burner.
constexpr Vec3 kPot{-1.0f, 0.25f, 5};
// The surface of the water in the pot, where everything that goes in lands.
constexpr float kWaterY = 0.85f;
// The air over the pot, where things are carried: the drop targets and the autoplayer know it
// by this name.
constexpr const char* kPlace = "Pot";
constexpr Vec3 kPotPlace{-1.0f, 2.0f, 0};
// Carried things wait on the counter on the right and lie nearer the camera than the pot; one
// still to come waits off screen.
constexpr float kItemZ = -1;
constexpr Vec3 kOffScreen{10, 0, 0};

constexpr Vec3 in_pot(float dx, float dy = 0) { return {kPot.x + dx, kWaterY + dy, 0}; }

}  // namespace game::scenes::boiling
