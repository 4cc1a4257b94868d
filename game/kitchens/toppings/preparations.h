#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/kitchens/toppings/grids.h"
#include "game/kitchens/toppings/pop_handler.h"

// The topping scene's stations: the preparation pop-ups a topping choice opens (a meat cooked
// and turned over, the corn cooked, and the cutting of each), laid out as one table.
namespace game::scenes::toppings {

struct PlateDef {
    // The plate that comes back when a preparation is done, and its hand.
    engine::Ref<engine::GameObject> plate, plate_hand;
};

struct Preparations {
    // The pop-ups in the order of the choice table's entries.
    std::vector<engine::Ref<engine::GameObject>> pop_ups;
    // Per row of the table: the cutting pop-up's pieces and the whole being cut.
    std::vector<std::vector<engine::Ref<engine::GameObject>>> pieces;
    std::vector<engine::Ref<engine::GameObject>> wholes;
};
// Every pop-up, hidden, wired to the pop-up handler's fields.
Preparations preparations(engine::World& world, PlateDef plate, Pop_Handler_Topping_Scene& pops);

// Gives the topping choice its pop-ups, the pieces whose pictures follow the chosen cut, and the
// pictures of the cuts.
void wire_choices(engine::World& world, const Preparations& made, Shape_Select_Small_Grid_Topping& choices);

}  // namespace game::scenes::toppings
