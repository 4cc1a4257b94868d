/*
 * Puts the chosen pasta and ingredient on the plate at the start, then keeps the guiding hands in
 * step with the scene. Each update works the hands out afresh from book mode, the open grid, the
 * plate's hand and the list of pieces, so no hint state is stored here. The category hand and the
 * topping hands exclude each other.
 */
#include "game/kitchens/toppings/controller.h"

#include <cstddef>

#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"
#include "game/kitchens/toppings/grids.h"
#include "game/kitchens/toppings/topping_drag.h"

namespace game {

engine::Slot<engine::Ref<Topping_Main_Scene>> Topping_Main_Scene::_inst;

namespace {

// Shows entry `index` (1-based) of a list; a choice outside the list shows nothing.
void show_entry(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    // The lower bound catches 0, which would pass the size test and then index before the list; 1
    // shows list[0].
    if (index >= 1 && static_cast<std::size_t>(index) <= list.size()) list[index - 1]->set_active(true);
}

}  // namespace

void Topping_Main_Scene::start() {
    if (!_inst) _inst = ref<Topping_Main_Scene>();
    const GameManager& game = GameManager::Instance();
    // With no shape chosen the ingredient is skipped too, so it can't appear on a bare plate.
    if (game.G_Pasta_Shape > 0) {
        show_entry(Shapes, game.G_Pasta_Shape);
        show_entry(Active_Ingrediants, game.G_Ingrediants);
    }
    Show_Achievements_Button();
    if (game.G_Book_Mode() == 1) White_Onion_Btn->set_active(false);
    Show_Hints();
}

// Goes by the grids' own active flags; if several are active, the first one counts.
int Topping_Main_Scene::Open_Grid() const {
    if (auto grids = Main_Grid->component<Topping_Scene_Main_Grid_Script>())
        for (std::size_t i = 0; i < grids->Active_Grid.size(); ++i)
            if (grids->Active_Grid[i]->active_self()) return static_cast<int>(i) + 1;
    return 0;
}

bool Topping_Main_Scene::Category_Hint_Wanted() const { return Open_Grid() == 0 && Choice_Hint_Wanted(); }

bool Topping_Main_Scene::Choice_Hint_Wanted() const {
    // While pieces wait in the bowl the plate's hand shows the way: choosing again would start
    // another preparation over them.
    if (!Main_Grid->active_self() || Plate_Hand->active_self()) return false;
    // Without a live piece handler nothing can be waiting, so the hint is allowed.
    auto* pieces = Topping_Drag_Pasta::_inst.try_get();
    return !pieces || pieces->Pop_Topping_List.empty();
}

void Topping_Main_Scene::Show_Hints() {
    bool book = GameManager::Instance().G_Book_Mode() == 1;
    // Book mode forces 0, which matches no entry below and so hides every topping hand; an open
    // grid 3 shows Topping_Hints[2].
    int open = book ? 0 : Open_Grid();
    engine::set_active(Category_Hint, !book && Category_Hint_Wanted());
    for (std::size_t i = 0; i < Topping_Hints.size(); ++i)
        engine::set_active(Topping_Hints[i], open == static_cast<int>(i) + 1 && Choice_Hint_Wanted());
}

void Topping_Main_Scene::update() { Show_Hints(); }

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
        .add("Loading_Panel", Loading_Panel)
        .add("Category_Hint", Category_Hint)
        .add("Topping_Hints", Topping_Hints);
}

}  // namespace game
