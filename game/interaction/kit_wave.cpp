/*
 * Attaches a wave effect to an object with the given amplitude, frequency and speed, and later
 * flips only its enabled flag, leaving those settings as they were.
 */
#include "game/interaction/kit_wave.h"

namespace game::scenes::kit {

engine::Ref<engine::WaveEffect> wave(engine::Ref<engine::GameObject> dough, WaveDef def) {
    auto w = dough->add_component<engine::WaveEffect>();
    w->amplitude = def.amplitude;
    w->frequency = def.frequency;
    w->speed = def.speed;
    w->enabled = def.on;
    return w;
}

void switch_wave(const engine::Ref<engine::GameObject>& dough, bool on) {
    if (!dough) return;
    if (auto w = dough->component<engine::WaveEffect>()) w->enabled = on;
}

}  // namespace game::scenes::kit
