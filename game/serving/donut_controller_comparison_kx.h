#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"
#include "game/serving/dish_records.h"

namespace game {

// One field of an order-mode dish: its name (as the trace lines and the --match option spell
// it) and the record's member.
struct Dish_Field {
    std::string_view name;
    std::string Donut_Creat::*member;
};
// The eight fields in the order of the order's Toppings list.
inline constexpr Dish_Field kDishFields[] = {
    {"Shape", &Donut_Creat::Shape},   {"Boil_Toppimg", &Donut_Creat::Boil_Toppimg},
    {"Beef", &Donut_Creat::Beef},     {"Carrot", &Donut_Creat::Carrot},
    {"Corn", &Donut_Creat::Corn},     {"Green_Capsicim", &Donut_Creat::Green_Capsicim},
    {"Onion", &Donut_Creat::Onion},   {"Tomato", &Donut_Creat::Tomato},
};

// The order holder on "Donut_Controller": the customer's order and the child's dish, kept
// from the order scene through the kitchen until the menus clear it away. A tap on it opens the
// order again on its reminder panel.
class Donut_Controller_Comparison_KX : public engine::Component {
public:
    static engine::Slot<engine::Ref<Donut_Controller_Comparison_KX>> _inst;

    Order_Taking order_taking;
    // The order board's pictures, one a dish field in the fields' order: the customer's order
    // is read from them when the holder starts.
    std::vector<engine::Ref<engine::GameObject>> Board_Pictures;
    engine::Ref<engine::GameObject> Refer_Donut_Pop_Up;
    engine::Ref<engine::GameObject> Black_Bg;
    engine::Ref<engine::GameObject> Hint_Hand_Item_Order;
    // The holder's touch area: off while the order is still being taken.
    bool Touchable = true;

    Donut_Controller_Comparison_KX();

    void fields(engine::FieldList& f) const override;
    void start() override;
    void update() override;
    void on_pointer_down() override;
    bool handles_pointer() const override { return true; }

    // Copies the board's pictures into the customer's order (entry 0).
    void Random_Items();
    // Writes one field of the child's dish into the live holder's record, if there is one.
    static void Record(std::string Donut_Creat::*member, const std::string& picture);

private:
    // The holder's screen pieces show only while the holder is in view: the decoration and the
    // judges move it far away.
    void Follow_Holder();
    // The reminder opened on the dish selection is put away when the child goes on to cook: in
    // the kitchens it waits for a tap on the note, and never covers a kitchen's first things.
    void Put_Away_Reminder_On_Leaving_Selection();
    std::string scene_seen_;
};

// Turns every touch area of an object (the components that take its presses) on or off.
void set_touch_area(engine::GameObject& object, bool on);

}  // namespace game
