#include "game/kitchens/order/holder.h"

#include <string>

#include "game/core/dont_destroy_object.h"
#include "game/core/scene_parts.h"
#include "game/kitchens/order/pop_ups.h"
#include "game/kitchens/order/random_order_generated.h"
#include "game/kitchens/order/variants.h"
#include "game/serving/donut_controller_comparison_kx.h"

namespace game::scenes {

namespace {

using namespace common;
using engine::AnimProperty;

// Canvas units. The note sits on the left under the way home, clear of the kitchens' grids.
// Beside the home button, clear of the say-it-again button below it.
constexpr Place kNote{{230, -75}, {120, 120}, {0, 1}};
constexpr Place kNoteHand{{300, -160}, {110, 160}, {0, 1}};
// The panel hangs from the top of the screen, so at half size (the dish selection) it stays
// above the shape buttons.
constexpr Vec2 kCardAt{0, 140};
constexpr Vec2 kCardSize{900, 420};
constexpr float kCellX[] = {-290, 0, 290};
constexpr float kCellY[] = {95, -20, -135};
constexpr Vec2 kCell{110, 110};

}  // namespace

Ref<Donut_Controller_Comparison_KX> build_order_holder(World& world, Random_Order_Generated* board) {
    Ref<GameObject> holder = world.create("Donut_Controller");
    holder->add_component<Dont_Destroy_Object>();
    auto order = holder->add_component<Donut_Controller_Comparison_KX>();
    if (board)
        order->Board_Pictures = {board->Pasta_Shape, board->Boil_Topping,   board->Beef,  board->Carrot,
                                 board->Corn,        board->Green_Capsicum, board->Onion, board->Tomato};

    Ref<GameObject> note_canvas = canvas(world, "Order_Note_Canvas", layers::Canvas_Bars, holder);
    ui_image(world, "Order_Note", note_canvas, "order_note", kNote, true);
    auto hand = ui_image(world, "Hint_Hand_Item_Order", note_canvas, "hint_hand", kNoteHand);
    animator(hand->game_object().ref(),
             looping_clip("Order_Hand_Tap", 0.9f,
                          {track(AnimProperty::LocalScaleX, {{0, 1}, {0.45f, 0.85f}, {0.9f, 1}}),
                           track(AnimProperty::LocalScaleY, {{0, 1}, {0.45f, 0.85f}, {0.9f, 1}})}));
    hand->game_object().set_active(false);
    order->Hint_Hand_Item_Order = hand->game_object().ref();

    Ref<GameObject> reminder_canvas = canvas(world, "Order_Reminder_Canvas", layers::Canvas_Popups, holder);
    Ref<GameObject> panel = ui_group(world, "Pop_Up_all_Items", reminder_canvas, {{0, 0}, {1280, 720}, {0.5f, 1}});
    panel->component<engine::RectTransform>()->pivot = {0.5f, 1};
    panel->transform().set_local_scale({0, 0, 1});
    panel->add_component<Pop_Scale_Downn>();
    // The veil is the panel's own: it shrinks away with it, so a closed order never blocks the scene.
    auto veil = ui_veil(world, "Black_Bg", panel);
    veil->game_object().set_active(false);
    order->Black_Bg = veil->game_object().ref();
    auto card = ui_image(world, "Order_Card", panel, "order_board", {kCardAt, kCardSize}, true);
    card->preserve_aspect = false;
    order->Refer_Donut_Pop_Up = panel;

    if (board) {
        Ref<GameObject>* twins[] = {&board->Pasta_Shape_R, &board->Boil_Topping_R, &board->Souce_R,
                                    &board->Beef_R,        &board->Carrot_R,       &board->Corn_R,
                                    &board->Green_Capsicum_R, &board->Onion_R,     &board->Tomato_R};
        const char* names[] = {"Pasta_Shape_R", "Boil_Topping_R", "Souce_R", "Beef_R",  "Carrot_R",
                               "Corn_R",        "Green_Capsicum_R", "Onion_R", "Tomato_R"};
        for (int i = 0; i < 9; ++i) {
            auto picture = ui_image(world, names[i], card->game_object().ref(), std::string(order_variants::Souce),
                                    {{kCellX[i % 3], kCellY[i / 3]}, kCell});
            picture->preserve_aspect = true;
            *twins[i] = picture->game_object().ref();
        }
    }
    return order;
}

}  // namespace game::scenes
