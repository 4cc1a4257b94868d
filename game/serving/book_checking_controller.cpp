#include "game/serving/book_checking_controller.h"

#include <cmath>
#include <cstdio>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/rewarded.h"

namespace game {

engine::Slot<engine::Ref<Book_Checking_Controller>> Book_Checking_Controller::_inst;
engine::Slot<bool> Book_Checking_Controller::Shape_Check{false};
engine::Slot<bool> Book_Checking_Controller::Boilling_Topping_Check{false};
engine::Slot<bool> Book_Checking_Controller::candy_1_check{true};
engine::Slot<bool> Book_Checking_Controller::candy_2_check{true};
engine::Slot<float> Book_Checking_Controller::points_bar{1};
engine::Slot<float> Book_Checking_Controller::point_bar_star{0};
engine::Slot<engine::Ref<For_Retry_Btn_Watch_Video_Book_One>> For_Retry_Btn_Watch_Video_Book_One::ins;

namespace {

// The marker travels 459 units along the bar for a full bar.
constexpr float kBarLength = 459;
// A bar at or below this is not shortened any more; below kFailedBelow the dish has failed.
constexpr float kNoMoreCharge = 0.05f;
// Example: a wrong shape and a wrong boiling topping leave 0.6, and ten wrong toppings then leave
// exactly 0.1, which still passes. The eleventh leaves 0.05 and the dish fails; a twelfth takes
// nothing more.
constexpr float kFailedBelow = 0.1f;
// A video refills the bar to about half, with the marker where such a bar ends.
constexpr float kRefill = 0.505f;
constexpr float kRefillMarkerX = -32.59995f;

// The bar is kept in thousandths, so that a row of penalties lands exactly on 0.1 or 0.05
// instead of a hair beside it.
float thousandths(float value) { return std::round(value * 1000) / 1000; }

// The star marker rides along the bar: on screen it is a UI picture, elsewhere an object.
float marker_x(const engine::GameObject& star) {
    if (auto rt = star.component<engine::RectTransform>()) return rt->anchored_position.x;
    return star.transform().local_position().x;
}

// Must choose between the two kinds of position just as marker_x() does, or a step worked out in
// one would be written to the other.
void move_marker(engine::GameObject& star, float x) {
    if (auto rt = star.component<engine::RectTransform>()) {
        rt->anchored_position.x = x;
        return;
    }
    engine::Vec3 at = star.transform().local_position();
    star.transform().set_local_position({x, at.y, at.z});
}

}  // namespace

void Book_Checking_Controller::start() {
    fill_count = 0;
    Shape_Check = false;
    Boilling_Topping_Check = false;
    candy_1_check = true;
    candy_2_check = true;
    points_bar = 1;
    if (!_inst) {
        _inst = ref<Book_Checking_Controller>();
        // The page whose lock is tapped is the one this dish is checked against.
        Signal<Preview_Requested>::subscribe(*this, &Book_Checking_Controller::Hear);
    }
    world().keep_across_loads(game_object());
    // The book's videos (reward kinds 3 and 4) refill this bar, wherever their button is.
    RewardVideoAdCaller_WJ::book_bar_refill = [] { Refill(); };
}

const Order_Making* Book_Checking_Controller::Recipe() const {
    const Order_Select& select = _inst_order_select;
    // An empty book has size 0, so even index 0 gives nothing here. The pointer returned below
    // leads into the vector and holds only while order_make is unchanged.
    if (select.order_Index < 0 || select.order_Index >= static_cast<int>(select.order_make.size())) return nullptr;
    return &select.order_make[select.order_Index];
}

void Book_Checking_Controller::Compare(const Charge& charge) {
    const Order_Making* recipe = Recipe();
    if (!recipe) {
        engine::log_error("recipe book: no recipe " + std::to_string(_inst_order_select.order_Index));
        return;
    }
    // The member pointer picks the same field from the recipe and from the dish, so one routine
    // serves shape, boiling topping and all toppings.
    const std::string& wanted = recipe->*charge.field;
    const std::string& made = _inst_order_select._inst_order_making.*charge.field;
    // A field nobody wrote matches nothing, not even another empty one.
    bool match = !made.empty() && made == wanted;
    bool charged_before = charge.once && *charge.once;
    if (!match && !charged_before) {
        // The test reads the picture's fill but the sum uses points_bar, so whoever changes one
        // must change the other as well.
        if (Front_Bar->fill_amount > kNoMoreCharge) {
            points_bar = thousandths(points_bar - charge.penalty);
            Front_Bar->fill_amount = points_bar;
            point_bar_star = charge.marker_step;
            // The marker moves by the same share as the bar: 0.2 is 91.8 of the 459 units, and
            // 0.05 is 22.95.
            move_marker(*Front_Bar_Star, marker_x(*Front_Bar_Star) - charge.marker_step);
            world().trace("book bar " + short_number(points_bar));
        }
        // Set on any mismatch, even when the bar was too low to be shortened. A right choice
        // leaves it alone, so a later wrong one is still charged.
        if (charge.once) *charge.once = true;
    }
    // Runs after a match too, so a bar that is already too low brings the pop-up back at the next
    // choice.
    Level_Failed_Active();
}

void Book_Checking_Controller::Level_Failed_Active() {
    if (Front_Bar->fill_amount >= kFailedBelow) return;
    // Traced only while the pop-up is still closed, so repeated calls do not log the same failure
    // again.
    if (!Level_Failed_Pop_Up->active_self()) world().trace("book failed");
    Level_Failed_Pop_Up->set_active(true);
}

// Shape and boiling topping are charged once per dish; every wrong topping piece is charged.
void Book_Checking_Controller::Compare_New_Shape() {
    Compare({&Order_Making::Shape, 0.2f, 0.2f * kBarLength, &Shape_Check});
}
void Book_Checking_Controller::Compare_Topping_Boiling() {
    Compare({&Order_Making::Boiling_Topping, 0.2f, 0.2f * kBarLength, &Boilling_Topping_Check});
}
void Book_Checking_Controller::Compare_Beef() { Compare({&Order_Making::Beef, 0.05f, 0.05f * kBarLength, nullptr}); }
void Book_Checking_Controller::Compare_Carrot() {
    Compare({&Order_Making::Carrot, 0.05f, 0.05f * kBarLength, nullptr});
}
void Book_Checking_Controller::Compare_Corn() { Compare({&Order_Making::Corn, 0.05f, 0.05f * kBarLength, nullptr}); }
void Book_Checking_Controller::Compare_Capsicum() {
    Compare({&Order_Making::Green_Capsicum, 0.05f, 0.05f * kBarLength, nullptr});
}
void Book_Checking_Controller::Compare_Onion() { Compare({&Order_Making::Onion, 0.05f, 0.05f * kBarLength, nullptr}); }
void Book_Checking_Controller::Compare_Tomato() {
    Compare({&Order_Making::Tomato, 0.05f, 0.05f * kBarLength, nullptr});
}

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

// --- the level-failed pop-up's buttons ---

void For_Retry_Btn_Watch_Video_Book::Retry() {
    if (Retry_Btn.try_get() != &game_object()) return;
    Level_Cmp_Pop_Up->set_active(false);
    Loading_Panel->set_active(true);
}

void For_Retry_Btn_Watch_Video_Book::fields(engine::FieldList& f) const {
    f.add("Retry_Btn", Retry_Btn).add("Level_Cmp_Pop_Up", Level_Cmp_Pop_Up).add("Loading_Panel", Loading_Panel);
}

// Unlike the book holder, the button started last takes over the slot.
void For_Retry_Btn_Watch_Video_Book_One::start() { ins = ref<For_Retry_Btn_Watch_Video_Book_One>(); }

void For_Retry_Btn_Watch_Video_Book_One::Watch_Video() {
    if (Watch_Ad_Btn.try_get() != &game_object()) return;
    if (auto caller = component<RewardVideoAdCaller_WJ>()) caller->CallRewardedVideo();
}

void For_Retry_Btn_Watch_Video_Book_One::ON_FILLL_BACK() { Book_Checking_Controller::Refill(); }

void Book_Checking_Controller::Refill() {
    // The value is assigned, not added, and it is set even with no holder present. The
    // once-per-dish flags stay as they are, so a shape already charged is not charged again after
    // the video.
    points_bar = kRefill;
    auto* book = _inst.try_get();
    if (!book) return;
    book->Front_Bar->fill_amount = kRefill;
    move_marker(*book->Front_Bar_Star, kRefillMarkerX);
    book->Level_Failed_Pop_Up->set_active(false);
    book->world().trace("book bar " + short_number(kRefill));
}

void For_Retry_Btn_Watch_Video_Book_One::fields(engine::FieldList& f) const { f.add("Watch_Ad_Btn", Watch_Ad_Btn); }

const engine::Operations* For_Retry_Btn_Watch_Video_Book_One::operations() const {
    using O = For_Retry_Btn_Watch_Video_Book_One;
    static const engine::Operations ops = engine::operations_of<O>({
        {"ON_FILLL_BACK", &O::ON_FILLL_BACK},
        {"Fill_by_ads_filling_bar", &O::Fill_by_ads_filling_bar},
    });
    return &ops;
}

}  // namespace game
