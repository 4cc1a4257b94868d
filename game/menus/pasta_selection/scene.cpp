// "1_Pasta_Selection": six round tiles with the six pasta shapes (bow-ties, shells, ravioli,
// fusilli, penne, spaghetti) under the bunting. Free mode shows them in the middle of the
// screen; order and book mode show them lower and a little smaller, so the order or the points
// bar fits above them.
#include <array>
#include <string>

#include "engine/render.h"
#include "engine/world.h"
#include "game/menus/room.h"
#include "game/effects/scene_props.h"
#include "game/core/scene_names.h"
#include "game/core/way_home.h"
#include "game/core/cue_setup.h"
#include "game/core/home_btn.h"
#include "game/menus/pasta_selection/controller.h"
#include "game/core/scene_builders.h"
#include "game/core/scene_parts.h"
#include "game/core/menu_parts.h"
#include "game/interaction/hint_at_once.h"
#include "game/serving/book_hint_hand.h"

namespace game::scenes {

namespace {

using namespace common;
using namespace menu;
using engine::AnimProperty;

constexpr int kShapes = 6;
// Three columns, two rows, canvas units.
constexpr std::array<float, 3> kColumnX{-330, 0, 330};
constexpr Vec2 kTile{300, 300};
constexpr Vec2 kShape{260, 260};
// Free mode: the grid in the middle, under the title. Both grids end above the bottom strip,
// where a banner may lie.
constexpr std::array<float, 2> kSimpleRowY{85, -168};
constexpr float kSimpleScale = 0.82f;
// Order and book mode: lower and smaller, below the order or the points bar.
constexpr std::array<float, 2> kModeRowY{40, -175};
constexpr float kModeScale = 0.75f;
constexpr Place kTitle{{0, 272}, {620, 177}};
constexpr Place kTitleText{{0, 12}, {560, 90}};
constexpr float kTitleBob = 30;
// The longer title in smaller letters, to stay on the banner.
constexpr float kTitleSize = 44;
constexpr Place kHome{{80, -75}, {120, 120}, {0, 1}};

// One grid of the six shape tiles; returns the shape buttons, index = shape minus 1.
std::vector<Ref<GameObject>> shape_grid(World& world, const char* name, const char* button_prefix,
                                        Ref<GameObject> parent, const std::array<float, 2>& rows, float scale,
                                        Ref<Pasta_Selection_Main> selection) {
    Ref<GameObject> grid = ui_group(world, name, parent, {{0, 0}, {1280, 720}});
    std::vector<Ref<GameObject>> buttons;
    for (int i = 0; i < kShapes; ++i) {
        int shape = i + 1;
        Vec2 at{kColumnX[i % 3] * scale, rows[i / 3]};
        auto frame = ui_image(world, std::string(button_prefix) + "Frame_" + std::to_string(shape), grid,
                              "shape_button_bg", {at, kTile * scale});
        auto button = ui_button(world, std::string(button_prefix) + std::to_string(shape), frame->game_object().ref(),
                                "pasta_shape_" + std::to_string(shape), {{0, 0}, kShape * scale},
                                call(selection, &Pasta_Selection_Main::Pasta_Selection, shape));
        // Each shape wiggles gently on its own beat.
        float beat = 1.8f + 0.15f * i;
        animator(button->game_object().ref(),
                 looping_clip(std::string(button_prefix) + "Wiggle_" + std::to_string(shape), beat,
                              {track(AnimProperty::LocalEulerZ, {{0, -4}, {beat / 2, 4}, {beat, -4}})}));
        buttons.push_back(button->game_object().ref());
    }
    return buttons;
}

}  // namespace

void build_pasta_selection(World& world) {
    Room screen = room(world, {.background = "pasta_select_bg",
                               .voice = "Voice_Choose_Pasta",
                               .voice_clip = "vo_choose_your_pasta",
                               .controller = "Pasta_Selection",
                               .home = true});
    auto selection = screen.controller->add_component<Pasta_Selection_Main>();
    Ref<GameObject> ui = screen.ui;
    Ref<Home_Btn> home = screen.home;
    shape_grid(world, "Grid_Simple", "Shape_Btn_", ui, kSimpleRowY, kSimpleScale, selection);
    // The title belongs to the free grid: in the other modes the order or the points bar sits there.
    Ref<GameObject> simple = world.find("Grid_Simple");
    title(world, {.parent = simple,
                  .place = kTitle,
                  .bob = props::Bob::Right,
                  .bob_by = kTitleBob,
                  .text = "Choose your pasta!",
                  .text_place = kTitleText,
                  .text_size = kTitleSize});
    std::vector<Ref<GameObject>> mode_buttons =
        shape_grid(world, "Grid_Mode", "Mode_Shape_Btn_", ui, kModeRowY, kModeScale, selection);
    // Both grids carry the same pictures; the order and the recipe compare the one of the mode grid.
    selection->Pasta_Shape_Array = mode_buttons;
    selection->Grid_Simple = simple;
    selection->Grid_Mode = world.find("Grid_Mode");
    // In order mode a hand taps the ordered shape, as soon as the grid is there.
    Ref<GameObject> order_hint = ui_group(world, "Order_Shape_Hint", ui, {{0, 0}, {1280, 720}});
    auto order_hand = ui_image(world, "Order_Shape_Hand", order_hint, "hint_hand", {{0, 0}, {120, 280}});
    animator(order_hand->game_object().ref(), tapping_clip("Order_Shape_Hand_Tap"));
    auto soon = order_hint->add_component<Hint_At_Once>();
    soon->hint_hand = order_hand->game_object().ref();
    order_hint->set_active(false);
    selection->Order_Shape_Hint = order_hint;
    // In book mode the recipe book's hand points at the recipe's shape.
    world.create("Book_Hint_Hand")->add_component<Book_Hint_Hand>()->Rows = {
        {.choice = Book_Choice::Shape, .buttons = mode_buttons}};

    ui_button(world, "Home_Btn", ui, "btn_home", kHome, click_then(call(home, &Home_Btn::Home_Btn_Selection)));
    // The back key goes where the home button goes, after asking.
    add_way_home(world, ui,
                 {.home_button = false,
                  .leave_to = scene::Mode_Selection,
                  .question = "Back to the modes?",
                  .hint = "You can choose again there."});
}

}  // namespace game::scenes
