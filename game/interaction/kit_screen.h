#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"

// The kitchen kit's screen pieces of the kitchens that finish the dish on its plate (the toppings,
// the decoration): the hint hand over a button of their grids, and their Next button at the top.
namespace game::scenes::kit {

// --- the hint hand over a button ---
// The pointing hand, tapping where it stands. What shows it and where it goes is the kitchen's
// (a hint controller that follows the child's choices, or a holder that shows it a moment after
// it comes).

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

// --- the Next button at the top ---
// It waits off the right edge at the top of the screen until the dish's first piece or
// decoration brings it in; come in, it breathes, so the child sees where to go on. What a tap on
// it does is the kitchen's (the level-complete pop-up, the judges).
struct TopNextDef {
    engine::Ref<engine::GameObject> parent{};
};
engine::Ref<engine::GameObject> top_next(engine::World& world, TopNextDef def);

}  // namespace game::scenes::kit
