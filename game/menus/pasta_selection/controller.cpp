/*
 * Runs the choice of a pasta shape: start shows the grid that fits the mode and wakes its hints,
 * and a tapped button stores its shape and loads the next scene. In order mode start also
 * remembers the ordered shape's button, which update reads to keep the hint hand on it. The shape
 * travels in two forms: its number for GameManager, its picture name for the order or the recipe.
 */
#include "game/menus/pasta_selection/controller.h"

#include <string>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/serving/book_checking_controller.h"
#include "game/serving/donut_controller_comparison_kx.h"
#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"
#include "game/core/scene_names.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/hint_at_once.h"

namespace game {

namespace {

// The screen image wins when an object has both; with neither the result is an empty string.
std::string picture_of(const engine::GameObject& o) {
    if (auto image = o.component<engine::Image>()) return image->sprite;
    if (auto sprite = o.component<engine::SpriteRenderer>()) return sprite->sprite;
    return {};
}

}  // namespace

void Pasta_Selection_Main::start() {
    GameManager& gm = GameManager::Instance();
    engine::World& w = world();
    bool order = gm.G_Order_Mode() == 1;
    bool book = gm.G_Book_Mode() == 1;

    Grid_Mode->set_active(order || book);
    Grid_Simple->set_active(!(order || book));

    if (order) {
        if (auto popup = w.find("Pop_Up_all_Items")) {
            Donut_controller = popup;
            engine::tween_scale(*popup, {0.5f, 0.5f, 0}, 1);
            popup->transform().set_local_position({0, 5.52f, 0});
        }
        // The hand taps the shape the customer asked for; the note's own hand, which opens
        // the order again, stays away: one hand at a time.
        if (auto* holder = Donut_Controller_Comparison_KX::_inst.try_get()) {
            set_active(holder->Hint_Hand_Item_Order, false);
            const auto& orders = holder->order_taking.donut_order_generate;
            // Only the first order counts. An order without a shape is skipped, or it would match
            // a button that has no picture; if two buttons match, the later one is kept.
            if (!orders.empty())
                for (const engine::Ref<engine::GameObject>& button : Pasta_Shape_Array)
                    if (button && !orders[0].Shape.empty() && picture_of(*button) == orders[0].Shape) ordered_ = button;
        }
        if (ordered_ && Order_Shape_Hint) {
            if (auto soon = Order_Shape_Hint->component<Hint_At_Once>()) soon->Target = ordered_;
            Order_Shape_Hint->set_active(true);
            // Places the hand now instead of leaving it at its built position until the next
            // frame.
            update();
        }
    }
    if (book) {
        // Both are built at scale 0, so these tweens bring them into sight. The bar is looked up
        // only once the hint button is found.
        if (auto hint = w.find("hint_Btn")) {
            engine::tween_scale(*hint, {0.8f, 0.8f, 1}, 0);
            if (auto bar = w.find("Filling_Bar_Book")) engine::tween_scale(*bar, {0.5f, 0.5f, 1}, 1);
        }
        if (auto* holder = Book_Checking_Controller::_inst.try_get()) set_active(holder->Hint_Hand_Item, true);
    }
    Show_Achievements_Button();
}

void Pasta_Selection_Main::update() {
    if (!ordered_ || !Order_Shape_Hint || !Order_Shape_Hint->active_self()) return;
    auto soon = Order_Shape_Hint->component<Hint_At_Once>();
    if (!soon || !soon->hint_hand) return;
    // On the button a little below its middle, so the pasta on it stays in sight.
    engine::Rect rect = engine::ui_screen_rect(*ordered_);
    // Screen y grows downwards: on a button 200 high the hand lands 40 below the centre.
    Point_Hand_At(*soon->hint_hand, {rect.center().x, rect.center().y + 0.2f * rect.size().y});
}

// Button 6 reads entry 5 of the array. A number outside the array is logged and leaves the picture
// name empty, but it is still stored and the next scene still loads.
void Pasta_Selection_Main::Pasta_Selection(int btn) {
    GameManager& gm = GameManager::Instance();
    gm.G_Pasta_Shape = btn;
    cue().Click_s();
    cue().New_P_Heart();

    std::string shape;
    int index = btn - 1;
    if (index >= 0 && index < static_cast<int>(Pasta_Shape_Array.size()))
        shape = picture_of(*Pasta_Shape_Array[index]);
    else
        engine::log_error("dish selection: no shape button " + std::to_string(btn));

    if (gm.G_Order_Mode() == 1)
        Donut_Controller_Comparison_KX::Record(&Donut_Creat::Shape, shape);
    if (gm.G_Book_Mode() == 1)
        if (auto* holder = Book_Checking_Controller::_inst.try_get()) {
            holder->_inst_order_select._inst_order_making.Shape = shape;
            holder->Compare_New_Shape();
        }

    world().scenes().load(gm.G_Simple_Mode() == 1 ? scene::Mini_Game_Place_Items : scene::Pasta_Making_Ingrediants);
}

void Pasta_Selection_Main::fields(engine::FieldList& f) const {
    f.add("Pasta_Shape_Array", Pasta_Shape_Array)
        .add("Grid_Simple", Grid_Simple)
        .add("Grid_Mode", Grid_Mode)
        .add("Order_Shape_Hint", Order_Shape_Hint);
}

}  // namespace game
