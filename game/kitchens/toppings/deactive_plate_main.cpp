/*
 * Finds the plate by name and turns off only its sprite renderer, so the object stays active; if
 * the plate or its renderer is absent, nothing happens.
 */
#include "game/kitchens/toppings/deactive_plate_main.h"

#include "engine/render.h"
#include "engine/world.h"

namespace game {

void Deactive_Plate_Main::Deactive_Main_Plate() {
    if (auto plate = world().find("Plate_Topping"))
        if (auto sprite = plate->component<engine::SpriteRenderer>()) sprite->set_enabled(false);
}

const engine::Operations* Deactive_Plate_Main::operations() const {
    static const engine::Operations ops = engine::operations_of<Deactive_Plate_Main>({
        {"Deactive_Main_Plate", &Deactive_Plate_Main::Deactive_Main_Plate},
    });
    return &ops;
}

}  // namespace game
