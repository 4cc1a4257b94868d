#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace game {

// How a scene lets the child leave.
struct WayHomeDef {
    // A home button in a corner of the canvas (every kitchen has one).
    bool home_button = true;
};

// Gives a scene its way out: the device back key opens the leave dialog (from a kitchen its
// Yes goes to the mode selection) and, when asked, a home button sits on the canvas.
void add_way_home(engine::World& world, engine::Ref<engine::GameObject> canvas, WayHomeDef def = {});

}  // namespace game
