#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/slot.h"
#include "game/serving/dish_records.h"

namespace game {

// The book holder on "Order_Book": it carries the recipes, the chosen recipe and the child's
// dish from the recipe book through the kitchen, and lives until the menus clear it away.
// The checks that compare each choice with the recipe and shorten the points bar belong to
// the recipe-book challenge; until they are built the compare operations record nothing more.
class Book_Checking_Controller : public engine::Component {
public:
    static engine::Slot<engine::Ref<Book_Checking_Controller>> _inst;

    Order_Select _inst_order_select;

    // The holder's panels (points bar, its star, level-failed pop-up, hint hand, verdicts).
    engine::Ref<engine::Image> Front_Bar;
    engine::Ref<engine::GameObject> Front_Bar_Star;
    engine::Ref<engine::GameObject> Level_Failed_Pop_Up;
    engine::Ref<engine::GameObject> Hint_Hand_Item;
    engine::Ref<engine::GameObject> Excellent, Good, Fair;
    engine::Ref<engine::GameObject> Black_Bg, Hint_Panel_Menu, Filling_Bar_Canvas, Hint_Btn;
    void fields(engine::FieldList& f) const override;
    bool star_bool = true;
    int fill_count = 0;

    // A shape or boiling-topping mismatch already charged for this dish.
    static engine::Slot<bool> Shape_Check;
    static engine::Slot<bool> Boilling_Topping_Check;
    static engine::Slot<bool> candy_1_check;
    static engine::Slot<bool> candy_2_check;
    static engine::Slot<float> points_bar;
    static engine::Slot<float> point_bar_star;

    void start() override;

    // Called right after the child's shape was written into the dish record.
    void Compare_New_Shape();
    // Called right after the boiling topping the child put in the pot was written into the dish record.
    void Compare_Topping_Boiling();
    // Called right after a topping piece of that kind was written into the dish record.
    void Compare_Beef();
    void Compare_Carrot();
    void Compare_Corn();
    void Compare_Capsicum();
    void Compare_Onion();
    void Compare_Tomato();
};

}  // namespace game
