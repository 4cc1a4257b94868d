// "Order_Generate_Pasta": a customer is on the telephone. The telephone rings and shakes on the
// table until the child taps it; then the pencil goes to the board and writes the order picture
// by picture (the pasta shape, the vegetable for the pot, the sauce and the six toppings), and
// the dish selection comes. The order holder made here travels with the child to the judges.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/scene_names.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/kit_station.h"
#include "game/interaction/world_tap_button.h"
#include "game/kitchens/order/controller.h"
#include "game/kitchens/order/holder.h"
#include "game/kitchens/order/random_order_generated.h"
#include "game/kitchens/order/variants.h"
#include "game/core/scene_builders.h"
#include "game/serving/donut_controller_comparison_kx.h"

namespace game::scenes {

namespace {

using common::track;
using engine::AnimProperty;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using engine::World;

// --- layout (world units) ---
constexpr Vec3 kCustomer{-3.0f, 0.9f, 0};
constexpr Vec3 kTelephone{-3.3f, -1.85f, 0};
constexpr Vec3 kBoard{2.6f, 0.3f, 0};
// The pencil waits beside the board, tipped over, until the call is taken.
constexpr Vec3 kPencilWaits{3.4f, -2.9f, 0};
constexpr float kPencilTipped = 70;
constexpr float kBoardBefore = 0.85f;
// The board's three rows of three pictures.
constexpr float kCellX[] = {-1.65f, 0, 1.65f};
constexpr float kCellY[] = {1.2f, -0.25f, -1.7f};
// World orders.
constexpr int kBubbleOrder = 2, kCustomerOrder = 3, kBoardOrder = 4, kPictureOrder = 6, kPhoneOrder = 8;
constexpr int kPencilOrder = 12;
// The pictures are written one after another while the pen scratches (3.5 s in all).
constexpr float kWriteGap = 0.36f, kWriteTime = 0.3f;

// One field of the board: the name of its picture, the variants it is drawn from and the scale
// that fits those pictures in a cell.
struct BoardField {
    const char* name;
    std::vector<std::string_view> variants;
    float scale;
};

template <std::size_t N>
std::vector<std::string_view> list(const std::array<std::string_view, N>& a) {
    return {a.begin(), a.end()};
}

std::vector<BoardField> board_fields() {
    namespace v = order_variants;
    return {
        {"Pasta_Shape", list(v::Pasta_Shape), 0.45f}, {"Boil_Topping", list(v::Boil_Topping), 0.75f},
        {"Souce", {v::Souce}, 0.5f},                  {"Beef", list(v::Beef), 1.7f},
        {"Carrot", list(v::Carrot), 1.7f},            {"Corn", list(v::Corn), 1.7f},
        {"Green_Capsicum", list(v::Green_Capsicum), 1.7f}, {"Onion", list(v::Onion), 1.7f},
        {"Tomato", list(v::Tomato), 1.7f},
    };
}

// A picture that is written onto the board: it grows in at its turn and stays.
Ref<GameObject> board_picture(World& world, const BoardField& field, int cell, Ref<GameObject> board) {
    auto picture = common::sprite(world, field.name, std::string(field.variants.front()),
                                  {kCellX[cell % 3], kCellY[cell / 3], 0}, kPictureOrder, board);
    picture->transform().set_local_scale({0, 0, 1});
    float from = kWriteGap * float(cell), to = from + kWriteTime, s = field.scale;
    auto clip = kit::once_clip(std::string(field.name) + "_Written", to,
                               {track(AnimProperty::LocalScaleX, {{0, 0}, {from, 0}, {to, s}}),
                                track(AnimProperty::LocalScaleY, {{0, 0}, {from, 0}, {to, s}})});
    common::animator(picture, clip, false);
    return picture;
}

// The variants of a field, hidden: the board takes its picture from one of them.
std::vector<Ref<GameObject>> variants(World& world, const BoardField& field, Ref<GameObject> parent) {
    std::vector<Ref<GameObject>> out;
    for (std::string_view v : field.variants)
        out.push_back(common::sprite(world, std::string(field.name) + "_Variant", std::string(v), {0, 0, 0}, 0, parent));
    return out;
}

}  // namespace

void build_Order_Generate_Pasta(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "order_bg", .background_name = "Order_Bg"});
    auto main = world.create("Order_Generate_Main_KX")->add_component<Order_Generate_Main_KX>();

    // The customer, on the telephone in a bubble.
    common::sprite(world, "Customer_Bubble", "call_bubble", kCustomer, kBubbleOrder);
    auto customer = common::sprite(world, "Customer", "customer", kCustomer, kCustomerOrder);
    common::animator(customer, common::looping_clip("Customer_Talk", 1.6f,
                                                    {track(AnimProperty::LocalEulerZ, {{0, -3}, {0.8f, 3}, {1.6f, -3}})}));

    // The telephone on the table, ringing until it is answered.
    auto phone = common::sprite(world, "Telephone", "telephone", kTelephone, kPhoneOrder);
    kit::box(phone, {.size = {2.2f, 1.6f, 4}});
    common::animator(phone, common::looping_clip("Telephone_Ring", 0.3f,
                                                 {track(AnimProperty::LocalEulerZ, {{0, -6}, {0.15f, 6}, {0.3f, -6}})}));
    auto rings = common::sprite(world, "Sound_Layer", "telephone_rings", {kTelephone.x, kTelephone.y + 0.4f, 0}, kPhoneOrder - 1);
    common::animator(rings, common::looping_clip("Rings_Pulse", 0.6f,
                                                 {track(AnimProperty::LocalScaleX, {{0, 0.9f}, {0.3f, 1.1f}, {0.6f, 0.9f}}),
                                                  track(AnimProperty::LocalScaleY, {{0, 0.9f}, {0.3f, 1.1f}, {0.6f, 0.9f}})}));
    auto ringing = common::sound(world, {.name = "Telephone_s", .clip = "phone_ring", .on_show = true, .loop = true});
    // A hand taps the ringing telephone from the first moment; it goes once the call is answered.
    auto hand = kit::hint(world, {.name = "Telephone_Hand", .shown = true, .motion = kit::Motion::Tap,
                                  .at = {kTelephone.x + 0.3f, kTelephone.y + 0.2f, -3}});
    kit::point_at(hand, phone);
    phone->add_component<World_Tap_Button>()->on_tap = [main, hand] {
        hand->set_active(false);
        if (auto* m = main.try_get()) m->Telephone_Btn_F();
    };
    kit::prompt(world, {.name = "vo_answer_the_phone", .clip = "vo_answer_the_phone", .parent = hand, .on_show = true});

    // The board and what is written on it.
    auto board_object = common::sprite(world, "Board_item", "order_board", kBoard, kBoardOrder);
    board_object->transform().set_local_scale({kBoardBefore, kBoardBefore, 1});
    auto board = board_object->add_component<Random_Order_Generated>();
    auto pool = common::group(world, "Order_Variants", {0, 0, 0});
    std::vector<BoardField> fields = board_fields();
    Ref<GameObject> Random_Order_Generated::*pictures[] = {
        &Random_Order_Generated::Pasta_Shape, &Random_Order_Generated::Boil_Topping, &Random_Order_Generated::Souce,
        &Random_Order_Generated::Beef,        &Random_Order_Generated::Carrot,       &Random_Order_Generated::Corn,
        &Random_Order_Generated::Green_Capsicum, &Random_Order_Generated::Onion,     &Random_Order_Generated::Tomato};
    std::vector<Ref<GameObject>> Random_Order_Generated::*lists[] = {
        &Random_Order_Generated::Pasta_Shape_Change, &Random_Order_Generated::Boil_Topping_Change, nullptr,
        &Random_Order_Generated::Beef_Change,        &Random_Order_Generated::Carrot_Change,
        &Random_Order_Generated::Corn_Change,        &Random_Order_Generated::Green_Capsicum_Change,
        &Random_Order_Generated::Onion_Change,       &Random_Order_Generated::Tomato_Change};
    for (int i = 0; i < 9; ++i) {
        Ref<GameObject> picture = board_picture(world, fields[i], i, board_object);
        board.get().*pictures[i] = picture;
        main->Animation_Object.push_back(picture);
        if (lists[i]) board.get().*lists[i] = variants(world, fields[i], pool);
    }
    pool->set_active(false);

    auto pencil = common::group(world, "Pencil_item", kPencilWaits - kBoard, board_object);
    pencil->transform().set_local_euler({0, 0, kPencilTipped});
    auto pen = common::sprite(world, "Pen", "pencil", {0, 0, 0}, kPencilOrder, pencil);
    auto scribble = kit::once_clip("Pen_Writing", 4.0f,
                                   {track(AnimProperty::LocalPositionX, {{0, 0}, {0.5f, -0.5f}, {1, 0.2f}, {1.5f, -0.6f},
                                                                          {2, 0.1f}, {2.5f, -0.4f}, {3, 0.2f}, {4, 0}}),
                                    track(AnimProperty::LocalPositionY, {{0, 0}, {1, -1.2f}, {2, -2.4f}, {3, -3.6f}, {4, 0}})});
    common::animator(pen, scribble, false);
    auto scratch = common::sound(world, {.name = "pen_s", .clip = "pencil_scratch", .loop = true});

    // The order holder, kept from here to the judges.
    Ref<Donut_Controller_Comparison_KX> holder = build_order_holder(world, &board.get());

    // "Thank you!" as the call ends.
    auto popups = common::canvas(world, "Order_Popup_Canvas", layers::Canvas_Popups);
    common::Popup thanks = common::ui_popup(world, "Act_Pop_Up_Bg", popups, "panel_bg", {620, 300});
    common::ui_text(world, {.name = "Thanks_Text",
                             .parent = thanks.card,
                             .text = "Thank you!",
                             .place = {{0, 0}, {560, 120}},
                             .size = 70,
                             .color = common::color::tomato,
                             .outline = true});
    (void)room;

    main->Donut_Controller = holder->game_object().ref();
    main->Pencil_item = pencil;
    main->Board_item = board_object;
    main->Pen = pen;
    main->Pop_All_Item_R = holder->Refer_Donut_Pop_Up;
    main->Act_Pop_Up_Bg = thanks.root;
    main->Telephone = phone;
    main->Sound_Layer = rings;
    main->Telephone_s = ringing;
    main->pen_s = scratch;
    main->Scene_Name = std::string(scene::Pasta_Selection);
}

}  // namespace game::scenes
