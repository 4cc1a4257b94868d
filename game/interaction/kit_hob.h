#pragma once

#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/layers.h"

// The kitchen kit's stove top: a hob with its knob and its flame, and the steam and bubbles of
// what cooks on it.
namespace game::scenes::kit {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using engine::World;

struct HobDef {
    // The hob's middle; the pan or pot stands on it at `at` + (0, 0.55).
    Vec3 at{};
    // The knob's object name, and what a press on it does.
    std::string knob = "Stove_Btn";
    std::function<void()> on_knob;
    // The flame's object name.
    std::string fire = "Fire";
    // The name of the tap hint on the knob, shown from the start.
    std::string knob_hint = "Stove_Hand_Btn";
    // Drawn at this order, its flame one above it: under the pan.
    int order = layers::Bowl;
};
struct Hob {
    Ref<GameObject> body{}, knob{}, knob_hint{}, fire{};
};
// The hob on the counter. Its knob takes presses (a Knob_Press) and carries a disabled animator
// that turns it once when enabled; the flame is hidden until the stove is lit, and flickers.
Hob hob(World& world, HobDef def);

struct SteamDef {
    std::string name{};
    Vec3 at{};
    // How wide the mouth of the pan or pot is that it rises from.
    float width = 2;
};
// Soft steam rising while shown (hidden at first).
Ref<GameObject> steam(World& world, SteamDef def);

struct BubblesDef {
    std::string name{};
    Vec3 at{};
    float width = 2;
    int order = layers::Bowl_Layer;
    // A looping sound played while the bubbles are shown (sizzling, boiling); none if empty.
    std::string clip{};
};
// Bubbles popping up on what cooks, while shown (hidden at first).
Ref<GameObject> bubbles(World& world, BubblesDef def);

}  // namespace game::scenes::kit
