#pragma once

#include <functional>
#include <string>

#include "engine/audio.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/layers.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/kit_sounds.h"

// The kitchen kit's stove, for the kitchens that cook (the boiling pot, the sauce pan): the
// stove top with its knob and the hint on it, the flame, the sounds of lighting it, and the
// steam and bubbles of what cooks on it.
namespace game::scenes::kit {

struct StoveDef {
    // The stove top's middle; the pot or pan stands on its burner, 0.55 above.
    Vec3 at{};
    // What a press on the knob does.
    std::function<void()> on_knob;
    // Drawn at this order, its knob and flame one above it: under the pot or pan.
    int order = layers::Bowl;
};
struct Stove {
    Ref<GameObject> body{};
    // "Stove_Btn": takes presses (a Knob_Press) and carries a disabled animator that turns it a
    // quarter round once when enabled.
    Ref<GameObject> knob{};
    // "Stove_Hand_Btn": the tap hint on the knob, shown from the start with "Turn on the stove!".
    Ref<GameObject> knob_hint{};
    // "Fire": the flickering flame, hidden until the stove is lit.
    Ref<GameObject> fire{};
    // The knob's click and the gas catching.
    Ref<engine::AudioSource> click{}, catching{};
};
Stove stove(World& world, StoveDef def);

// The stove of a cooking kitchen whose controller K lights it in its step Stove_Btn_F_New
// (pressed on the knob) with its fields Stove_Btn, Stove_Hand_Btn, Fire, Stove_s and fire_s.
template <class K>
Stove stove_for(World& world, Ref<K> controller, Vec3 at) {
    Stove made = stove(world, {.at = at, .on_knob = step(controller, &K::Stove_Btn_F_New)});
    K& c = controller.get();
    c.Stove_Btn = made.knob;
    c.Stove_Hand_Btn = made.knob_hint;
    c.Fire = made.fire;
    c.Stove_s = made.click;
    c.fire_s = made.catching;
    return made;
}

// The stove lit, in the knob's step of a cooking kitchen's controller K: the knob's hint goes,
// the knob answers no more presses and turns, the flame and its sounds come, and the cheer.
void light(const Stove& stove);
template <class K>
void light(K& c) {
    light({.knob = c.Stove_Btn, .knob_hint = c.Stove_Hand_Btn, .fire = c.Fire, .click = c.Stove_s, .catching = c.fire_s});
}

struct SteamDef {
    std::string name{};
    Vec3 at{};
    // How wide the mouth of the pan or pot is that it rises from.
    float width = 2;
};
// Soft white steam rising while shown (hidden at first).
Ref<GameObject> steam(World& world, SteamDef def);

struct BubblesDef {
    std::string name{};
    Vec3 at{};
    float width = 2;
    int order = layers::Bowl_Layer;
    // How many rise a second: a few in sizzling oil, many in water at a rolling boil.
    float per_second = 9;
    // A looping sound played while the bubbles are shown (sizzling, boiling); none if empty.
    std::string clip{};
};
// Bubbles popping up on what cooks, while shown (hidden at first).
Ref<GameObject> bubbles(World& world, BubblesDef def);

}  // namespace game::scenes::kit
