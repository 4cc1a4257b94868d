#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"

// The kitchen kit's hint hand on the screen: the pointing hand over a button of a grid, tapping
// where it stands. What shows it and where it goes is the kitchen's (a hint controller that
// follows the child's choices, or a holder that shows it a moment after it comes).
namespace game::scenes::kit {

// The hand is drawn this size on the canvas, its fingertip at its top.
inline constexpr engine::Vec2 kScreenHandSize{120, 280};

struct ScreenHandDef {
    // The hand is "NAME_Hand", its tap clip "NAME_Tap".
    std::string name{};
    engine::Ref<engine::GameObject> parent{};
    // Its anchored position, from `anchor` of the parent's rect (0..1).
    engine::Vec2 at{};
    engine::Vec2 anchor{0.5f, 0.5f};
};
// The hand, hidden until its controller shows it.
engine::Ref<engine::GameObject> screen_hand(engine::World& world, ScreenHandDef def);

}  // namespace game::scenes::kit
