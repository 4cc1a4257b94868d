#include "game/serving/book_hint_hand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/physics.h"
#include "engine/pointer.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/serving/book_checking_controller.h"
#include "game/serving/book_recipes.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

namespace {

// One thing the recipe asks for: the number of its button in a row, and the dish's field it fills.
struct Wanted {
    int number;
    std::string Order_Making::*field;
};

std::vector<Wanted> wanted(const Book_Recipe& recipe, Book_Choice choice) {
    std::vector<Wanted> list;
    switch (choice) {
        case Book_Choice::Shape:
            list.push_back({recipe.shape_number, &Order_Making::Shape});
            break;
        case Book_Choice::Boiling:
            list.push_back({recipe.boiling_number, &Order_Making::Boiling_Topping});
            break;
        case Book_Choice::Topping:
            for (std::size_t c = 0; c < kBookToppingFields.size(); ++c)
                list.push_back({recipe.topping_buttons[c], kBookToppingFields[c]});
            break;
        case Book_Choice::Topping_Category:
            for (std::size_t c = 0; c < kBookToppingFields.size(); ++c)
                list.push_back({static_cast<int>(c) + 1, kBookToppingFields[c]});
            break;
    }
    return list;
}

// The fingertip touches a button a little below its middle, so the picture on it stays in sight.
constexpr float kBelowMiddle = 0.2f;
// The bottom strip the hand keeps out of (canvas units).
constexpr float kBottomStrip = 80;

}  // namespace

void Book_Hint_Hand::fields(engine::FieldList& f) const {
    for (const Book_Hint_Row& row : Rows) f.add("Rows.buttons", row.buttons);
}

void Book_Hint_Hand::start() {
    // The hand that is shown when the scene starts is shown at once.
    timing_.waited = timing_.delay;
    auto* book = Book_Checking_Controller::_inst.try_get();
    if (GameManager::Instance().G_Book_Mode() != 1 || !book) return;
    for (const Ref<GameObject>& holder : Gives_Way)
        if (auto soon = holder->component<Hint_At_Once>()) soon->Gives_Way_To = book->Hint_Hand_Item;
    // The scene's first frame is drawn before any update: the hand is on its target by then, or
    // away, never where an earlier scene left it.
    if (!book->Hint_Hand_Item || !book->Hint_Hand_Item->active_self()) return;
    Vec2 at;
    if (Next_Target(&at))
        Point(*book->Hint_Hand_Item, at);
    else
        book->Hint_Hand_Item->set_active(false);
}

void Book_Hint_Hand::update() {
    auto* book = Book_Checking_Controller::_inst.try_get();
    if (GameManager::Instance().G_Book_Mode() != 1 || !book || !book->Hint_Hand_Item) return;
    GameObject& hand = *book->Hint_Hand_Item;

    Vec2 at;
    target_ = Next_Target(&at);
    Hint_Timing::Moment moment = timing_.next(world());
    bool show = target_ && (moment == Hint_Timing::Moment::Show ||
                            (moment == Hint_Timing::Moment::Wait && hand.active_self()));
    if (show) {
        Point(hand, at);
        // Only one hand at a time: the scene's own hands make way.
        for (const Ref<GameObject>& holder : Gives_Way)
            if (auto soon = holder->component<Hint_At_Once>(); soon && soon->hint_hand)
                soon->hint_hand->set_active(false);
    }
    if (hand.active_self() != show) hand.set_active(show);
}

Ref<GameObject> Book_Hint_Hand::Next_Target(Vec2* at) {
    auto* book = Book_Checking_Controller::_inst.try_get();
    const Order_Making* recipe = book ? book->Recipe() : nullptr;
    int index = book ? book->_inst_order_select.order_Index : -1;
    if (!recipe || index < 0 || index >= static_cast<int>(kBookRecipes.size())) return {};
    const Order_Making& dish = book->_inst_order_select._inst_order_making;
    for (const Book_Hint_Row& row : Rows)
        for (const Wanted& w : wanted(kBookRecipes[index], row.choice)) {
            const std::string& made = dish.*w.field;
            if (!made.empty() && made == recipe->*w.field) continue;
            if (w.number < 1 || w.number > static_cast<int>(row.buttons.size())) continue;
            const Ref<GameObject>& button = row.buttons[w.number - 1];
            if (!button || !Answers(*button, at)) continue;
            if (row.scene_leads) return {};
            return button;
        }
    return {};
}

bool Book_Hint_Hand::Answers(const GameObject& target, Vec2* at) {
    if (!target.active_in_hierarchy()) return false;
    engine::World& w = world();
    Vec2 screen = w.screen_size();
    if (engine::canvas_of(target)) {
        engine::Rect rect = engine::ui_screen_rect(target);
        // A grid shrunk away is no longer there to choose from.
        if (rect.size().x < 1 || rect.size().y < 1) return false;
        *at = {rect.center().x, rect.center().y + kBelowMiddle * rect.size().y};
        // Low on the screen the fingertip goes to the middle: the hand has less to lean over.
        if (at->y + Hangs() > screen.y - kBottomStrip * Canvas_Scale()) *at = rect.center();
        if (!engine::Rect{{0, 0}, screen}.contains(rect.center())) return false;
        if (auto button = target.component<engine::Button>(); button && (!button->enabled() || !button->interactable))
            return false;
        // Nothing lies over it that would take the tap instead.
        return w.pointer().target_at(rect.center()).try_get() == &target;
    }
    engine::Camera* camera = w.main_camera();
    if (!camera) return false;
    *at = camera->world_to_screen(target.transform().position());
    if (!engine::Rect{{0, 0}, screen}.contains(*at)) return false;
    // A picture that only shows the way (the bowl) counts once it is in sight; a thing to touch
    // must also take the tap.
    auto box = target.component<engine::BoxCollider>();
    if (box && !box->enabled()) return false;
    return !box || w.pointer().target_at(*at).try_get() == &target;
}

float Book_Hint_Hand::Canvas_Scale() {
    auto* book = Book_Checking_Controller::_inst.try_get();
    engine::Canvas* canvas = book && book->Hint_Hand_Item ? engine::canvas_of(*book->Hint_Hand_Item) : nullptr;
    return canvas ? engine::canvas_scale(*canvas, world().screen_size()) : 1;
}

float Book_Hint_Hand::Hangs() {
    auto* book = Book_Checking_Controller::_inst.try_get();
    auto rt = book && book->Hint_Hand_Item ? book->Hint_Hand_Item->component<engine::RectTransform>()
                                          : engine::Ref<engine::RectTransform>{};
    return rt ? rt->size.y / 2 * Canvas_Scale() : 0;
}

void Book_Hint_Hand::Point(GameObject& hand, Vec2 at) { Point_Hand_At(hand, at); }

}  // namespace game
