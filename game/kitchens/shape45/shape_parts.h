#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/kitchens/shape45/controller.h"

namespace game::scenes::shape45 {

// What each shape shows of its own, on the board, hidden until the controller shows it: its goal
// card for fusilli; for penne its goal card, then the strips, the tubes and the knife.
void shape_parts(engine::World& world, Glaze_Donut_Making_3_KX& c, engine::Ref<engine::GameObject> board);

}  // namespace game::scenes::shape45
