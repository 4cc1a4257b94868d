#pragma once

#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/layers.h"
#include "game/interaction/press_hold_button.h"

// The kitchen kit's press-and-hold button: a round button drawn in the kitchen that answers the
// press and the release apart (a cutter's knob, the hold-to-shape button, a machine's start
// button). game/interaction/kitchen_kit.h has the rest of the kit.
namespace game::scenes::kit {

struct HoldButtonDef {
    std::string name{};
    // The picture while up, and while held down (empty: the same picture).
    std::string sprite{};
    std::string held_sprite{};
    engine::Vec3 at{};
    // The touch area, large enough for a small finger.
    engine::Vec3 box{1.6f, 1.6f, 4};
    engine::Ref<engine::GameObject> parent{};
    int order = layers::World_Button;
    // Deaf until its step switches it on.
    bool on = true;
    std::function<void()> on_press{}, on_release{};
};
// A sprite with its touch area and a Press_Hold_Button. Without a picture it is only the touch
// area, for a button on a picture that is already drawn (the cutter's knob).
engine::Ref<Press_Hold_Button> hold_button(engine::World& world, HoldButtonDef def);

}  // namespace game::scenes::kit
