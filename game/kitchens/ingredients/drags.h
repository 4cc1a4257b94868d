#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "game/interaction/draggable_item.h"
#include "game/kitchens/ingredients/step_controller.h"

namespace game {

// The beater of the ingredients scene: bounded to the bowl's corner; its whisk turns and it
// hums while held.
class Drag_Generic_Pasta_Making_Ingrediant : public Draggable_Item {
public:
    Drag_Generic_Pasta_Making_Ingrediant();
    // Not used by code; kept for the scene.
    engine::Ref<engine::GameObject> Animation;
    // The ingredients controller; found in the scene when not wired.
    engine::Ref<Ingrediants_Step_Controller> Controller;

protected:
    void Pressed() override;
    void Released() override;
};

// Ingredients scene items: drawn over the table while held, the eggs over their plate; the
// beater (object "Beater_Machine") runs its whisk and sound while held.
class Drag_Item_Donut_Making_2_KX : public Draggable_Item {
public:
    void fields(engine::FieldList& f) const override { f.add("Hand", Hand); }
    Drag_Item_Donut_Making_2_KX()
        : Draggable_Item({.press_tags = Coll_Item,
                          .release_tags = Coll_Item,
                          .sorting_orders = {{"drag_item", 50, 12}, {"egg", 29, 24}}}) {}
    engine::Ref<Ingrediants_Step_Controller> Controller;

protected:
    void Pressed() override;
    void Released() override;
};

}  // namespace game
