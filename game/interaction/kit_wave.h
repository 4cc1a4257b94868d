#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/wave.h"

// The wave switch of the kitchen kit: soft dough that wobbles while it is rolled or shaped.
namespace game::scenes::kit {

struct WaveDef {
    // How far the dough's edge sways (world units), how many waves run across one unit of it,
    // and how many pass a point in a second.
    float amplitude = 0.08f;
    float frequency = 0.4f;
    float speed = 1.6f;
    // Dough lies still until the child works it; the drag that rolls it switches the wobble on.
    bool on = false;
};

// Gives the sprite on `dough` its wobble. The window draws it as a swaying mesh while the switch
// is on; headless, the switch is a flag the tests read.
engine::Ref<engine::WaveEffect> wave(engine::Ref<engine::GameObject> dough, WaveDef def = {});

// Switches the wobble of an object on or off; an object without one is left alone.
void switch_wave(const engine::Ref<engine::GameObject>& dough, bool on);

}  // namespace game::scenes::kit
