#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"

// The boiling scene's grid of vegetables on the screen, and each vegetable's packet waiting to
// come out and be carried into the pot.
namespace game::scenes::boiling {

struct Grid {
    engine::Ref<engine::GameObject> panel, main;
    // The vegetable buttons, by number from 1.
    std::vector<engine::Ref<engine::GameObject>> buttons;
};
// The grid, hidden above the top of the canvas until the spoon has stirred the pasta done.
Grid grid(engine::World& world, engine::Ref<engine::GameObject> canvas);

// The hand on the grid: it taps the packet the order asks for in order mode, else the first.
engine::Ref<engine::GameObject> grid_hint(engine::World& world, const Grid& grid);

}  // namespace game::scenes::boiling
