#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"
#include "game/serving/dish_records.h"

namespace game {

// The order holder on "Donut_Controller": the customer's order and the child's dish, kept
// from the order scene through the kitchen until the menus clear it away. The order scene
// brings the drawing of the order and the reminder pop-up; the dish selection writes the
// chosen shape into order_making and shows the order hint hand.
class Donut_Controller_Comparison_KX : public engine::Component {
public:
    static engine::Slot<engine::Ref<Donut_Controller_Comparison_KX>> _inst;

    Order_Taking order_taking;
    engine::Ref<engine::GameObject> Refer_Donut_Pop_Up;
    engine::Ref<engine::GameObject> Black_Bg;
    engine::Ref<engine::GameObject> Hint_Hand_Item_Order;

    void fields(engine::FieldList& f) const override;
    void start() override;
};

}  // namespace game
