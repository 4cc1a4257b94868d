#pragma once

#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/interaction/kitchen_kit.h"

// The stove of the cooking kitchens (the boiling pot, the sauce pan): the cooktop, its knob with
// a tapping hint, the flame under the pot, and the steam and bubbles of what cooks on it.
namespace game::scenes::kit {

struct StoveDef {
    // The middle of the burner, where the pot stands.
    Vec3 at{};
    // The scene's canvas: the knob is a button on it, over the cooktop's front.
    Ref<GameObject> canvas{};
    std::function<void()> on_knob;
};
struct Stove {
    // "Stove_Btn": a button whose animator turns it a quarter round once it is enabled.
    Ref<GameObject> knob{};
    // "Stove_Hand_Btn", shown from the start.
    Ref<GameObject> knob_hand{};
    // "Fire": the flickering flame, hidden until the knob is turned.
    Ref<GameObject> fire{};
};
Stove stove(World& world, StoveDef def);

struct CookingDef {
    std::string name{};
    // The middle of the surface it rises from, and how wide that is.
    Vec3 at{};
    float width = 2;
    Ref<GameObject> parent{};
};
// Soft white steam rising from a pot, hidden until its step shows it.
Ref<GameObject> steam(World& world, CookingDef def);
// Bubbles rising and popping on boiling water, hidden until its step shows it.
Ref<GameObject> bubbles(World& world, CookingDef def);

}  // namespace game::scenes::kit
