#include "game/kitchens/boiling/grid_panel.h"

#include <string>

#include "engine/animation.h"
#include "game/core/boiling_ingredients.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/interaction/hint_at_once.h"
#include "game/interaction/kit_names.h"
#include "game/interaction/kitchen_kit.h"
#include "game/kitchens/boiling/grid.h"
#include "game/kitchens/boiling/jug.h"
#include "game/kitchens/boiling/layout.h"
#include "game/serving/donut_controller_comparison_kx.h"

namespace game::scenes::boiling {

namespace {

using Drag = Drag_Item_Boiling_Pasta;

// The grid comes down from the top of the screen to 231 below its top edge.
constexpr float kGridAbove = 400;
constexpr engine::Vec2 kGridSize{900, 230};
// The buttons stand in a row across it, the first on the left.
constexpr float kFirstButtonX = -340, kButtonSpacing = 170;
// The packets come out of the pot's rim; they move from there as they tip their pieces in.
constexpr Vec3 kPacketOrigin{-1.0f, 0.3f, 0};
constexpr Vec3 kPacketWaits{4.8f, -0.45f, kItemZ};
// A packet's hand glides, in front of all, to just right of the middle of the air over the pot.
constexpr float kHandZ = -3, kHandRight = 0.4f;
// Where a vegetable's pieces float in the pot.
constexpr Vec3 kPieceSpots[] = {{-0.9f, 0.05f, 0}, {-0.45f, -0.05f, 0}, {0, 0.08f, 0},
                                {0.45f, -0.04f, 0}, {0.9f, 0.06f, 0}, {0.2f, -0.1f, 0}};

float button_x(std::size_t i) { return kFirstButtonX + kButtonSpacing * static_cast<float>(i); }

}  // namespace

// The hand on the grid: it taps the packet the order asks for in order mode, else the first.
Ref<GameObject> grid_hint(World& world, const Grid& grid) {
    std::size_t pointed = 0;
    auto* holder = Donut_Controller_Comparison_KX::_inst.try_get();
    if (GameManager::Instance().G_Order_Mode() == 1 && holder && !holder->order_taking.donut_order_generate.empty())
        for (std::size_t i = 0; i < kBoilingIngredients.size(); ++i)
            if (kBoilingIngredients[i].packet == holder->order_taking.donut_order_generate[0].Boil_Toppimg) pointed = i;
    Ref<GameObject> hint = common::ui_group(world, "Grid_Hint", grid.main, {{0, 0}, kGridSize});
    // Its fingertip a little below the packet's middle, so the packet stays in sight.
    auto hand = common::ui_image(world, "Grid_Hint_Hand", hint, "hint_hand",
                                 {{button_x(pointed), -30}, {120, 280}});
    common::animator(hand->game_object().ref(), common::tapping_clip("Grid_Hint_Tap"));
    hand->game_object().set_active(false);
    auto soon = hint->add_component<Hint_At_Once>();
    soon->hint_hand = hand->game_object().ref();
    soon->Target = grid.buttons[pointed];
    return hint;
}

Grid grid(World& world, Ref<GameObject> canvas) {
    Ref<GameObject> panel = common::ui_group(world, "Ingrediant_Grid", canvas, {{0, kGridAbove}, kGridSize, {0.5f, 1}});
    Ref<GameObject> main = common::ui_group(world, "Main_Grid", panel, {{0, 0}, kGridSize});
    // The card spans the whole row of packets (the picture stretched, not kept to its own shape).
    common::ui_image(world, "Grid_Card", main, "panel_bg", {{0, 0}, kGridSize}, common::Presses::Caught)
        ->preserve_aspect = false;
    common::animator(main,
                     kit::once_clip("land", 2,
                                    {track(AnimProperty::LocalEulerZ,
                                           {{0, 0}, {0.3f, 3}, {0.6f, -3}, {0.9f, 2}, {1.2f, -1}, {1.5f, 0}})}),
                     common::Clip::WaitsToBeStarted);
    kit::prompt(world, {.name = "vo_choose_an_ingredient", .clip = "vo_choose_an_ingredient", .parent = panel, .on_show = true});

    auto script = panel->add_component<Grid_Ingrediant_Script>();
    script->Main_Grid = main;
    Ref<GameObject> pieces_in_pot = common::group(world, "Ingrediants_In_Pot", {0, 0, 0});
    std::vector<Ref<GameObject>> buttons;
    for (std::size_t i = 0; i < kBoilingIngredients.size(); ++i) {
        const BoilingIngredient& v = kBoilingIngredients[i];
        const std::string name(v.name), packet_picture(v.packet), piece_picture(v.piece);
        int number = static_cast<int>(i) + 1;
        std::string n = std::to_string(number);
        auto button = common::ui_button(world, "Grid_Btn_" + n, main, packet_picture, {{button_x(i), 0}, {140, 180}},
                                        common::call(script, &Grid_Ingrediant_Script::Grid_Press_Btn, number));
        buttons.push_back(button->game_object().ref());

        Ref<GameObject> shown = common::group(world, std::string("Active_Grid_") + name, kPacketOrigin);
        shown->transform().set_local_scale({0, 0, 0});
        // Inside the packet's display, so from where the packet waits to the air over the pot.
        Ref<GameObject> hand = kit::hint(world, {.name = std::string("Hand_") + name,
                                                 .parent = shown,
                                                 .shown = true,
                                                 .at = {kPacketWaits.x, kPacketWaits.y, kHandZ},
                                                 .to = {kPotPlace.x - kPacketOrigin.x + kHandRight, kPotPlace.y - kPacketOrigin.y, kHandZ}});
        kit::prompt(world, {.name = "vo_put_it_in_the_pot", .clip = "vo_put_it_in_the_pot", .parent = shown, .on_show = true});
        Ref<GameObject> packet = kit::carried<Drag>(world, {.name = std::string("Packet_") + name,
                                                            .sprite = packet_picture,
                                                            .at = kPacketWaits,
                                                            .box = {1.2f, 1.6f, 4},
                                                            .parent = shown,
                                                            .hand = hand,
                                                            .touchable = false,
                                                            .tag = "grid_item"});
        // Its first child: the pieces falling out of its mouth as it tips.
        kit::pour(world, {.name = "Spill", .particle = piece_picture, .mouth = {-0.3f, 0.8f, 0}, .parent = packet});
        auto drop = kit::receives<Coll_Grid_Item>(packet, kPlace, hand);
        // Every packet answers by its tag, not its name.
        drop->Game_Object = "grid_item";
        int k = 0;
        for (Vec3 spot : kPieceSpots) {
            Ref<GameObject> piece = sprite(world, name + std::string("_In_Pot_") + std::to_string(++k), piece_picture,
                                           in_pot(spot.x, spot.y), layers::Bowl_Layer + 8, pieces_in_pot);
            piece->set_active(false);
            drop->Active_Ingrediants_item.push_back(piece);
        }
        shown->set_active(false);
        script->Active_Grid.push_back(shown);
        script->Active_Grid_Packets.push_back(packet);
    }
    panel->set_active(false);
    return {panel, main, buttons};
}


}  // namespace game::scenes::boiling
