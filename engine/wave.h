#pragma once

#include "engine/object.h"

namespace engine {

// Makes the sprite on the same object wobble like soft dough: the window backend draws it as
// a fine mesh whose points sway sideways with their height and bob with their x, over time.
// Amplitude is in world units, frequency in waves per world unit, speed in waves per second.
// The wobble shows while both this flag and the component are on. Headless runs draw nothing.
class WaveEffect : public Component {
public:
    bool enabled = true;
    float amplitude = 0.05f;
    float frequency = 1.5f;
    float speed = 1.0f;
};

}  // namespace engine
