#pragma once

#include <string>

#include "engine/object.h"
#include "game/core/achievement_progress.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/slot.h"
#include "game/core/signals.h"
#include "game/serving/dish_records.h"

namespace game {

// The book holder on "Order_Book": it carries the recipes, the chosen recipe and the child's
// dish from the recipe book through the kitchen, and lives until the menus clear it away.
// Each compare weighs one choice of the child against the chosen recipe: a wrong one shortens
// the points bar, and a bar below 0.1 opens the level-failed pop-up.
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
    void Hear(const Preview_Requested& asked) { _inst_order_select.order_Index = asked.index; }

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
    // Shows the level-failed pop-up once the bar is below 0.1.
    void Level_Failed_Active();
    // A video watched in a failed challenge: the bar back to about half, the pop-up away.
    static void Refill();
    // The recipe being cooked, or nothing when the chosen index is outside the book.
    const Order_Making* Recipe() const;

private:
    struct Charge {
        std::string Order_Making::*field;
        float penalty;
        float marker_step;
        // The flag of a charge made once per dish; none for the toppings.
        engine::Slot<bool>* once;
    };
    void Compare(const Charge& charge);
};

// The level-failed pop-up's retry: only on the button its builder names as `Retry_Btn`, it puts
// the pop-up away and shows the loading panel, which starts the dish again from the modes.
class For_Retry_Btn_Watch_Video_Book : public engine::Component {
public:
    engine::Ref<engine::GameObject> Retry_Btn;
    engine::Ref<engine::GameObject> Level_Cmp_Pop_Up;
    // The loading panel the retry shows (set in the scene).
    engine::Ref<engine::GameObject> Loading_Panel;

    void fields(engine::FieldList& f) const override;
    // The button was pressed.
    void Retry();
};

// The level-failed pop-up's watch-video button: a video watched to the end refills the bar to
// about half, so the child can go on.
class For_Retry_Btn_Watch_Video_Book_One : public engine::Component {
public:
    static engine::Slot<engine::Ref<For_Retry_Btn_Watch_Video_Book_One>> ins;
    engine::Ref<engine::GameObject> Watch_Ad_Btn;

    void fields(engine::FieldList& f) const override;
    void start() override;
    // The button was tapped: only on the button its builder names as `Watch_Ad_Btn` (the book's
    // own) it asks for the video.
    void Watch_Video();
    // The video was watched (reward kinds 3 and 4).
    void ON_FILLL_BACK();
    void Fill_by_ads_filling_bar() {}
    const engine::Operations* operations() const override;
};

}  // namespace game
