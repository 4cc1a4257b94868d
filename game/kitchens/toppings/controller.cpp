/*
 * Sets up the topping table from the choices stored in the game state. On start it registers
 * itself as the shared instance that the grid buttons use, shows the plated pasta with its
 * ingredient, and adjusts the buttons to the mode.
 */
#include "game/kitchens/toppings/controller.h"

#include <cstddef>

#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"

namespace game {

engine::Slot<engine::Ref<Topping_Main_Scene>> Topping_Main_Scene::_inst;

namespace {

// Shows entry `index` (1-based) of a list; a choice outside the list shows nothing.
void show_entry(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    // Index 1 shows list[0]; testing the lower bound first keeps 0 and negative numbers away from
    // the cast and the lookup.
    if (index >= 1 && static_cast<std::size_t>(index) <= list.size()) list[index - 1]->set_active(true);
}

}  // namespace

void Topping_Main_Scene::start() {
    // A slot that is already filled is kept, so a second controller does not replace the first.
    if (!_inst) _inst = ref<Topping_Main_Scene>();
    const GameManager& game = GameManager::Instance();
    // Without a chosen shape the ingredient stays unshown too, even if one is set.
    if (game.G_Pasta_Shape > 0) {
        show_entry(Shapes, game.G_Pasta_Shape);
        show_entry(Active_Ingrediants, game.G_Ingrediants);
    }
    Show_Achievements_Button();
    if (game.G_Book_Mode == 1) White_Onion_Btn->set_active(false);
}

void Topping_Main_Scene::fields(engine::FieldList& f) const {
    f.add("Shapes", Shapes)
        .add("Active_Ingrediants", Active_Ingrediants)
        .add("Dell_Btn", Dell_Btn)
        .add("Main_Grid", Main_Grid)
        .add("Topping_Plate", Topping_Plate)
        .add("Plate_Hand", Plate_Hand)
        .add("Next_Btn", Next_Btn)
        .add("Pasta_Shape_Item", Pasta_Shape_Item)
        .add("Level_Cmp_Pop_Up", Level_Cmp_Pop_Up)
        .add("White_Onion_Btn", White_Onion_Btn)
        .add("Loading_Panel", Loading_Panel);
}

}  // namespace game
