#include "game/serving/book_checking_controller.h"

#include "engine/world.h"

namespace game {

engine::Slot<engine::Ref<Book_Checking_Controller>> Book_Checking_Controller::_inst;
engine::Slot<bool> Book_Checking_Controller::Shape_Check{false};
engine::Slot<bool> Book_Checking_Controller::Boilling_Topping_Check{false};
engine::Slot<bool> Book_Checking_Controller::candy_1_check{true};
engine::Slot<bool> Book_Checking_Controller::candy_2_check{true};
engine::Slot<float> Book_Checking_Controller::points_bar{1};
engine::Slot<float> Book_Checking_Controller::point_bar_star{0};

void Book_Checking_Controller::start() {
    fill_count = 0;
    Shape_Check = false;
    Boilling_Topping_Check = false;
    candy_1_check = true;
    candy_2_check = true;
    points_bar = 1;
    if (!_inst) _inst = ref<Book_Checking_Controller>();
    world().keep_across_loads(game_object());
}

void Book_Checking_Controller::Compare_New_Shape() {
    // The charge for a wrong shape comes with the recipe-book challenge.
}

void Book_Checking_Controller::Compare_Topping_Boiling() {
    // The charge for a wrong boiling topping comes with the recipe-book challenge.
}
// The charges for wrong toppings come with the recipe-book challenge too.
void Book_Checking_Controller::Compare_Beef() {}
void Book_Checking_Controller::Compare_Carrot() {}
void Book_Checking_Controller::Compare_Corn() {}
void Book_Checking_Controller::Compare_Capsicum() {}
void Book_Checking_Controller::Compare_Onion() {}
void Book_Checking_Controller::Compare_Tomato() {}

void Book_Checking_Controller::fields(engine::FieldList& f) const {
    f.add("Front_Bar", Front_Bar)
        .add("Front_Bar_Star", Front_Bar_Star)
        .add("Level_Failed_Pop_Up", Level_Failed_Pop_Up)
        .add("Hint_Hand_Item", Hint_Hand_Item)
        .add("Excellent", Excellent)
        .add("Good", Good)
        .add("Fair", Fair)
        .add("Black_Bg", Black_Bg)
        .add("Hint_Panel_Menu", Hint_Panel_Menu)
        .add("Filling_Bar_Canvas", Filling_Bar_Canvas)
        .add("Hint_Btn", Hint_Btn);
}

}  // namespace game
