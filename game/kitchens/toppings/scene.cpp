// "9_Pasta_Toppings": the last kitchen. The plated pasta of the chosen shape, with the boiling
// ingredient on it, waits on the table; the topping categories and their grids are on the left,
// the bowl of prepared pieces on the right. A topping is chosen in one cut, prepared in a pop-up
// (the meats cook and are flipped, the corn cooks, the vegetables are cut) and then pressed out
// of the bowl and dragged onto the pasta, piece by piece. The Next button comes with the first
// piece: the level-complete pop-up in free and book mode, the decoration in order mode.
// The scene is its tables of toppings and categories and the parts built from them: the dish
// (dish.cpp), the preparation pop-ups, its stations (preparations.cpp), the grids and the screen.
#include <string>
#include <vector>

#include "game/ads/extras.h"
#include "game/core/menu_parts.h"
#include "game/core/next_btn_pasta.h"
#include "game/core/parental_gate.h"
#include "game/core/scene_builders.h"
#include "game/core/scene_names.h"
#include "game/interaction/hint_at_once.h"
#include "game/interaction/kit_screen.h"
#include "game/interaction/kitchen_kit.h"
#include "game/kitchens/toppings/controller.h"
#include "game/kitchens/toppings/dish.h"
#include "game/kitchens/toppings/grids.h"
#include "game/kitchens/toppings/preparations.h"
#include "game/serving/book_hint_hand.h"
#include "game/serving/level_complete/popups.h"

namespace game::scenes {

namespace {

using common::Place;
using toppings::Objects;
using toppings::Plate;
using toppings::Source;
using toppings::ToppingRow;
using Choices = Shape_Select_Small_Grid_Topping;

// --- the screen (canvas units, from the top left) ---
// The categories in two columns under the way home, a category's toppings in two beside them.
struct GridLayout {
    float x, y, step, size, icon;
};
constexpr GridLayout kCategoryGrid{80, 380, 120, 110, 70};
constexpr GridLayout kToppingGrid{340, 380, 130, 120, 80};
// A hint hand on a button: its fingertip a little below the button's middle.
constexpr float kHandBelow = 20;
constexpr Place kFullScreen{{0, 0}, {1280, 720}};

// --- the toppings, by button (1 to 18) ---
// clang-format off
const std::vector<ToppingRow> kToppings{
    {"Meatball", "meatball"}, {"Beef_Strips", "beef_strip"}, {"Mini_Sausage", "sausage_mini"}, {"Sausage_Slices", "sausage_slice"},
    {"Corn_Round", "corn_round"}, {"Corn_Beans", "corn_beans"}, {"Carrot_Round", "carrot_round"}, {"Carrot_Slice", "carrot_slice"},
    {"Green_Capsicum_Round", "green_capsicum_round"}, {"Green_Capsicum_Slice", "green_capsicum_slice"},
    {"Red_Capsicum_Round", "red_capsicum_round"}, {"Red_Capsicum_Slice", "red_capsicum_slice"},
    {"Onion_Red", "onion_red"}, {.name = "Onion_White", .piece = "onion_white", .book_hides = true}, {"Onion_Long", "onion_long"},
    {"Tomato_Full", "tomato_full"}, {"Tomato_Half", "tomato_half"}, {"Tomato_Slice", "tomato_slice"},
};
// clang-format on
// The categories (1 meat, 2 carrot, 3 corn, 4 capsicum, 5 onion, 6 tomato), their icons and
// the topping buttons of each grid.
struct CategoryRow {
    std::string icon;
    std::vector<int> buttons;
};
const std::vector<CategoryRow> kCategories{
    {"meatball", {1, 2, 3, 4}},   {"carrot_round", {7, 8}},     {"corn_beans", {5, 6}},
    {"green_capsicum_round", {9, 10, 11, 12}}, {"onion_red", {13, 14, 15}}, {"tomato_half", {16, 17, 18}},
};
// --- the grids ---

Place from_top_left(float x, float y, float size) { return {{x, -y}, {size, size}, {0, 1}}; }
// Cell i of a grid of two columns.
Place cell(const GridLayout& g, std::size_t i) {
    return from_top_left(g.x + g.step * float(i % 2), g.y + g.step * float(i / 2), g.size);
}

// A tapping hint hand over the first cell of a grid, in a holder of its own (full screen, over
// the buttons before it) whose Hint_At_Once shows it a moment after the holder shows.
Ref<GameObject> button_hint(World& world, const std::string& name, Ref<GameObject> parent, const GridLayout& g,
                            Ref<GameObject> button) {
    auto holder = common::ui_group(world, name, parent, kFullScreen);
    Ref<GameObject> hand = kit::screen_hand(world, {.name = name, .parent = holder, .at = {g.x, -(g.y + kHandBelow)}, .anchor = {0, 1}});
    auto soon = holder->add_component<Hint_At_Once>();
    soon->hint_hand = hand;
    soon->Target = button;
    soon->delay = 0.3;
    return holder;
}

struct Grids {
    Ref<GameObject> main_grid;
    Ref<Choices> choices;
    Objects categories, toppings;
};

// The grid of categories, each with its grid of toppings beside it, and their hint hands: from
// the start a hand shows the way to the first category; an open grid's hand shows its first
// topping. The hands lie over every grid.
Grids grids(World& world, Topping_Main_Scene& main, Ref<GameObject> canvas) {
    Grids g;
    g.main_grid = common::ui_group(world, "Main_Grid", canvas, kFullScreen);
    kit::prompt(world, {.name = "vo_pick_a_topping", .clip = "vo_pick_a_topping", .parent = g.main_grid, .on_show = true});
    auto categories = g.main_grid->add_component<Topping_Scene_Main_Grid_Script>();
    g.choices = g.main_grid->add_component<Choices>();
    g.toppings.resize(kToppings.size());
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
        int number = int(c) + 1;
        auto button = common::ui_button(world, "Category_Btn_" + std::to_string(number), g.main_grid, "shape_button_bg",
                                        cell(kCategoryGrid, c),
                                        common::call(categories, &Topping_Scene_Main_Grid_Script::Grid_Btn, number));
        common::ui_image(world, "Icon", button->game_object().ref(), kCategories[c].icon, {{0, 0}, {kCategoryGrid.icon, kCategoryGrid.icon}});
        g.categories.push_back(button->game_object().ref());
        auto grid = common::ui_group(world, "Topping_Grid_" + std::to_string(number), g.main_grid, kFullScreen);
        for (std::size_t b = 0; b < kCategories[c].buttons.size(); ++b) {
            int n = kCategories[c].buttons[b];
            const ToppingRow& row = kToppings[n - 1];
            auto topping = common::ui_button(world, "Topping_Btn_" + std::to_string(n), grid, "shape_button_bg",
                                             cell(kToppingGrid, b), common::call(g.choices, &Choices::Active_Array, n));
            common::ui_image(world, "Icon", topping->game_object().ref(), row.piece, {{0, 0}, {kToppingGrid.icon, kToppingGrid.icon}});
            g.toppings[n - 1] = topping->game_object().ref();
            if (row.book_hides) main.White_Onion_Btn = topping->game_object().ref();
        }
        grid->set_active(false);
        categories->Active_Grid.push_back(grid);
    }
    main.Category_Hint = button_hint(world, "Category_Hint", g.main_grid, kCategoryGrid, g.categories.front());
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
        Ref<GameObject> first = g.toppings[kCategories[c].buttons.front() - 1];
        main.Topping_Hints.push_back(button_hint(world, "Topping_Hint_" + std::to_string(c + 1), g.main_grid, kToppingGrid, first));
    }
    main.Main_Grid = g.main_grid;
    return g;
}

// In book mode the recipe book's hand leads through the recipe's toppings: the plate's hand
// while the recipe's topping is in the bowl, else the recipe's button in the open grid, else the
// first category still missing.
void book_hand(World& world, const Plate& p, const Source& s, const Grids& g) {
    auto hand = world.create("Book_Hint_Hand")->add_component<Book_Hint_Hand>();
    hand->Rows = {{.choice = Book_Choice::Topping, .buttons = s.bowls, .scene_leads = true},
                  {.choice = Book_Choice::Topping, .buttons = g.toppings},
                  {.choice = Book_Choice::Topping_Category, .buttons = g.categories}};
    hand->Gives_Way = {p.hand};
}

// --- the screen ---

// The delete button by the bowl, the Next button, the level's awards and the loading panel.
void screen(World& world, Topping_Main_Scene& main, Ref<GameObject> canvas, const Source& s) {
    // Shown once there is a piece to take back.
    auto del = common::ui_button(world, "Dell_Btn", canvas, "btn_delete", {{-90, 380}, {120, 120}, {1, 0}},
                                 common::call(s.drag, &Topping_Drag_Pasta::RemoveLastItem));
    main.Dell_Btn = del->game_object().ref();
    main.Dell_Btn->set_active(false);

    // The first piece brings the Next button in.
    main.Next_Btn = kit::top_next(world, {.parent = canvas});
    auto next_action = main.Next_Btn->add_component<Next_Btn_Pasta>();
    next_action->Scene_Name = std::string(scene::Decoration);
    common::on_click(main.Next_Btn, common::call(next_action, &Next_Btn_Pasta::Next_Btn_Topping_Scene));

    // The level's awards: the coin counter and the skill bar along the top right, and the
    // level-complete pop-ups (the stars, the coin shower, the earned coins) the Next button opens.
    level_complete::LevelComplete done = level_complete::add_level_complete(world, level_complete::kWalletTopRight);
    main.Level_Cmp_Pop_Up = done.star_popup;
    // A picture of the finished dish for the family album, after a grown-up's answer.
    auto share = common::ui_button(world, "Share_Btn", done.star_card, "btn_share", {{300, 190}, {110, 110}});
    auto sharing = share->game_object().add_component<ShareScreenScript_WJ>();
    common::on_click(share->game_object().ref(),
                     menu::click_then(common::call(sharing, &ShareScreenScript_WJ::ShareScreenShot)));
    add_parental_gate(world);
    auto popups = common::canvas(world, "Popup_Canvas", layers::Canvas_Popups);
    auto loading = common::ui_image(world, "Loading_Panel", popups, "loading_screen_bg", kFullScreen, true);
    main.Loading_Panel = loading->game_object().ref();
    main.Loading_Panel->set_active(false);
}

}  // namespace

void build_Pasta_Toppings(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg"});
    auto main = world.create("Topping_Main_Scene")->add_component<Topping_Main_Scene>();
    auto pops = world.create("Pop_Handler_Topping_Scene")->add_component<Pop_Handler_Topping_Scene>();

    Plate p = toppings::plate(world);
    Source s = toppings::source(world, p, kToppings);
    main->Shapes = p.shapes;
    main->Active_Ingrediants = p.ingredients;
    main->Topping_Plate = p.root;
    main->Plate_Hand = p.hand;
    main->Pasta_Shape_Item = p.dish;
    p.hand->set_active(false);

    toppings::Preparations prepared = toppings::preparations(world, {.plate = p.root, .plate_hand = p.hand}, pops.get());
    Grids g = grids(world, main.get(), room.canvas);
    book_hand(world, p, s, g);
    Choices& choices = g.choices.get();
    choices.Topping_Plate = p.root;
    choices.Plate_Hand = p.hand;
    choices.Topping_Shape_in_Plate = s.bowls;
    choices.Select_Shape_Ass = s.templates;
    toppings::wire_choices(world, prepared, choices);
    screen(world, main.get(), room.canvas, s);
}

}  // namespace game::scenes
