// "9_Pasta_Toppings": the last kitchen. The plated pasta of the chosen shape, with the boiling
// ingredient on it, waits on the table; the topping categories and their grids are on the left,
// the bowl of prepared pieces on the right. A topping is chosen in one cut, prepared in a pop-up
// (the meats cook and are flipped, the corn cooks, the vegetables are cut) and then pressed out
// of the bowl and dragged onto the pasta, piece by piece. The Next button comes with the first
// piece: the level-complete pop-up in free and book mode, the decoration in order mode.
#include <string>
#include <vector>

#include "engine/physics.h"
#include "game/ads/extras.h"
#include "game/core/boiling_ingredients.h"
#include "game/core/next_btn_pasta.h"
#include "game/core/scene_names.h"
#include "game/core/motion_effects.h"
#include "game/interaction/hint_at_once.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/kit_station.h"
#include "game/interaction/world_tap_button.h"
#include "game/kitchens/toppings/controller.h"
#include "game/kitchens/toppings/grids.h"
#include "game/kitchens/toppings/pop_handler.h"
#include "game/kitchens/toppings/topping_drag.h"
#include "game/core/menu_parts.h"
#include "game/core/parental_gate.h"
#include "game/serving/level_complete/popups.h"
#include "game/core/scene_builders.h"
#include "game/serving/book_hint_hand.h"

namespace game::scenes {

namespace {

using common::Place;
using engine::Vec2;
using Objects = std::vector<Ref<GameObject>>;

// --- layout (world units) ---
// The plate stands right of the grids, the bowl of pieces right of the plate; both move with the
// plate when it makes way for a grid or a pop-up.
constexpr Vec3 kDish{0.8f, -0.7f, 0};
constexpr Vec3 kSource{4.3f, -1.3f, 0};
// The pasta's area on the plate: a piece let go inside it stays.
constexpr Vec2 kPastaArea{3.2f, 1.6f};
// Pop-ups open on the left of the table, where the grids were, and the plate waits beside
// them (grids.cpp moves it 2 to the right), so the dish stays in view.
constexpr Vec3 kPopUp{-2.2f, 0.3f, 0};
constexpr float kPopUpScale = 0.65f;
// Where the glint sits on the plate's rim, and its order (over the rim, under any piece).
constexpr Vec3 kGlint{-1.55f, 0.55f, -0.05f};
constexpr int kGlintOrder = 10;
// World orders: the plate, its sauce and pasta, the boiling ingredient; pieces start above 50.
constexpr int kPlateOrder = 2, kSauceOrder = 3, kPastaOrder = 4, kIngredientOrder = 7;
constexpr int kBowlOrder = 8, kBowlPieceOrder = 9;
constexpr int kFirstPieceOrder = 51;
// Pop-up cards and what lies on them (the meat at 18, set by its reset).
constexpr int kCardOrder = 14, kToolOrder = 16, kFoodOrder = 18, kOverFoodOrder = 20, kKnifeOrder = 22;
// How long a side of meat and the corn cook, and how long a cut takes: a cut meat's plate comes
// back 3.5 s after the meat is done, as the knife finishes.
constexpr float kCookSeconds = 3.0f;
constexpr float kCutSeconds = 4.0f;
// A category button, a topping button (canvas units, from the top left of the screen).
constexpr float kCategorySize = 110, kToppingSize = 120;
// A hint hand on a button: its fingertip a little below the button's middle (canvas units).
constexpr float kHandBelow = 20;
constexpr Vec2 kHandSize{120, 280};
// Pieces are drawn a little larger than their pictures on the dish, and larger still when cut.
constexpr float kPieceScale = 1.3f, kCutPieceScale = 1.8f;

// --- the toppings, by button (1 to 18) ---
struct ToppingRow {
    std::string name;
    std::string piece;
};
const std::vector<ToppingRow> kToppings{
    {"Meatball", "meatball"},
    {"Beef_Strips", "beef_strip"},
    {"Mini_Sausage", "sausage_mini"},
    {"Sausage_Slices", "sausage_slice"},
    {"Corn_Round", "corn_round"},
    {"Corn_Beans", "corn_beans"},
    {"Carrot_Round", "carrot_round"},
    {"Carrot_Slice", "carrot_slice"},
    {"Green_Capsicum_Round", "green_capsicum_round"},
    {"Green_Capsicum_Slice", "green_capsicum_slice"},
    {"Red_Capsicum_Round", "red_capsicum_round"},
    {"Red_Capsicum_Slice", "red_capsicum_slice"},
    {"Onion_Red", "onion_red"},
    {"Onion_White", "onion_white"},
    {"Onion_Long", "onion_long"},
    {"Tomato_Full", "tomato_full"},
    {"Tomato_Half", "tomato_half"},
    {"Tomato_Slice", "tomato_slice"},
};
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
// Pasta heaps on the plate, one per shape: the picture of a piece, its scale and where its
// pieces lie on the sauce.
struct HeapRow {
    std::string piece;
    float scale;
    std::vector<Vec3> at;
};
const std::vector<Vec3> kHeap{{-0.8f, 0.15f, 0}, {0, 0.3f, 0}, {0.8f, 0.1f, 0}, {-0.4f, -0.25f, 0},
                              {0.45f, -0.3f, 0}, {0, 0, 0},    {-1.1f, -0.15f, 0}, {1.1f, -0.1f, 0}};
const std::vector<HeapRow> kHeaps{
    {"pasta_piece_1", 0.36f, kHeap}, {"pasta_piece_2", 0.36f, kHeap}, {"pasta_piece_3", 0.34f, kHeap},
    {"fusilli_shape_3", 0.26f, kHeap}, {"penne_shape_3", 0.3f, kHeap},
    {"noodle_heap", 1.15f, {{-0.2f, -0.15f, 0}, {0.3f, 0.15f, 0}}},
};
// Where the pieces of the boiling ingredient lie strewn over the pasta.
const std::vector<Vec3> kStrewn{{-0.9f, 0.2f, 0}, {0.2f, 0.4f, 0}, {0.9f, -0.1f, 0}, {-0.3f, -0.3f, 0}, {0.5f, 0.05f, 0}};
// Pieces lying on the bowl.
const std::vector<Vec3> kInBowl{{-0.6f, 0.35f, 0}, {0, 0.45f, 0}, {0.6f, 0.35f, 0}, {-0.3f, 0.6f, 0}, {0.3f, 0.62f, 0}};

Ref<GameObject> scaled(Ref<GameObject> object, float s) {
    object->transform().set_local_scale({s, s, 1});
    return object;
}

// --- the plate ---

struct Plate {
    Ref<GameObject> root, dish, pieces, hand;
    Objects shapes, ingredients;
};

Plate plate(World& world) {
    Plate p;
    p.root = common::group(world, "Topping_Plate", {0, 0, 0});
    p.dish = common::group(world, "Topping_Pasta_All_Items", kDish, p.root);
    common::sprite(world, "Plate_Topping", "topping_plate", {0, 0, 0}, kPlateOrder, p.dish);
    for (std::size_t s = 0; s < kHeaps.size(); ++s) {
        auto shape = common::group(world, "Plated_Shape_" + std::to_string(s + 1), {0, 0, 0}, p.dish);
        common::sprite(world, "Sauce", "sauce_on_plate", {0, 0, 0}, kSauceOrder, shape);
        for (std::size_t i = 0; i < kHeaps[s].at.size(); ++i)
            scaled(common::sprite(world, "Pasta", kHeaps[s].piece, kHeaps[s].at[i], kPastaOrder + int(i % 2), shape),
                   kHeaps[s].scale)
                ->transform()
                .set_local_euler({0, 0, float(int(i * 47) % 60 - 30)});
        shape->set_active(false);
        p.shapes.push_back(shape);
    }
    for (std::size_t b = 0; b < kBoilingIngredients.size(); ++b) {
        auto boiled = common::group(world, "Plated_Ingrediant_" + std::to_string(b + 1), {0, 0, 0}, p.dish);
        for (Vec3 at : kStrewn)
            common::sprite(world, "Bit", std::string(kBoilingIngredients[b].piece), at, kIngredientOrder, boiled);
        boiled->set_active(false);
        p.ingredients.push_back(boiled);
    }
    auto area = common::group(world, "Pasta_Area", {0, 0, 0}, p.dish);
    area->tag = "pasta";
    auto box = area->add_component<engine::BoxCollider2D>();
    box->size = kPastaArea;
    box->is_trigger = true;
    p.pieces = common::group(world, "Topping_Pieces", {0, 0, 0}, p.dish);
    // A glint on the plate's rim comes and goes.
    auto glint = common::sprite(world, "Plate_Glint", "particle_shine", kDish + kGlint, kGlintOrder, p.root);
    scaled(glint, 0.45f)->add_component<BlinkEffect>();
    p.hand = kit::hint(world, {.name = "Plate_Hand", .parent = p.root, .motion = kit::Motion::Glide,
                               .at = {kSource.x, kSource.y + 0.4f, -3}, .to = {kDish.x, kDish.y, -3}});
    kit::prompt(world, {.name = "vo_put_it_on_the_pasta", .clip = "vo_put_it_on_the_pasta", .parent = p.hand, .on_show = true});
    return p;
}

// --- the bowl of pieces and the templates pressed out of it ---

struct Source {
    Ref<Topping_Drag_Pasta> drag;
    Objects bowls, templates;
};

Source source(World& world, const Plate& p) {
    Source s;
    auto area = common::group(world, "Topping_Source", kSource, p.root);
    kit::box(area, {.size = {2.6f, 1.8f, 4}});
    s.drag = area->add_component<Topping_Drag_Pasta>();
    s.drag->Tran_Parent = p.pieces;
    auto templates = common::group(world, "Topping_Templates", {0, 0, 0});
    for (std::size_t i = 0; i < kToppings.size(); ++i) {
        const ToppingRow& row = kToppings[i];
        auto bowl = common::sprite(world, "Topping_Bowl_" + std::to_string(i + 1), "topping_bowl", {0, 0, 0}, kBowlOrder, area);
        for (std::size_t k = 0; k < kInBowl.size(); ++k)
            scaled(common::sprite(world, row.name + "_In_Bowl", row.piece, kInBowl[k], kBowlPieceOrder + int(k / 3), bowl),
                   kPieceScale)
                ->transform()
                .set_local_euler({0, 0, float(int(k * 53) % 50 - 25)});
        bowl->set_active(false);
        s.bowls.push_back(bowl);
        auto piece = scaled(common::sprite(world, row.name, row.piece, kSource, kFirstPieceOrder, templates), kPieceScale);
        piece->tag = "topping";
        piece->add_component<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
        s.templates.push_back(piece);
    }
    templates->set_active(false);
    return s;
}

// --- the pop-ups ---

// A card in the middle of the table, hidden until its topping is chosen.
Ref<GameObject> card(World& world, const std::string& name) {
    auto root = common::sprite(world, name, "panel_bg", kPopUp, kCardOrder);
    root->transform().set_local_scale({kPopUpScale, kPopUpScale, 1});
    // The card takes the touches over it.
    kit::box(root, {.size = {8, 5, 4}});
    root->set_active(false);
    return root;
}

// A cooking progress on a card: its track and its front, which fills over kCookSeconds and then
// calls the event named.
Ref<GameObject> cooking_progress(World& world, const std::string& name, Ref<GameObject> parent, const std::string& event) {
    common::sprite(world, name + "_Track", "bar_bg", {0, -1.9f, 0}, kToolOrder, parent);
    auto front = common::sprite(world, name, "bar_fill", {0, -1.9f, 0}, kToolOrder + 1, parent);
    auto clip = kit::once_clip("cooking", kCookSeconds,
                               {track(AnimProperty::LocalScaleX, {{0, 0}, {kCookSeconds, 1}}),
                                track(AnimProperty::LocalPositionX, {{0, -2.5f}, {kCookSeconds, 0}})});
    clip->events.push_back({kCookSeconds, event});
    common::animator(front, clip, false);
    front->add_component<Meat_Loading_Pop_Up>();
    return front;
}

struct MeatPopUp {
    Ref<GameObject> bake, piece, front, button, hand;
};

// A meat cooking in its pan: the progress, then the flip button with its hand, then the progress again.
MeatPopUp meat_pop_up(World& world, const std::string& prefix, const std::string& meat, const std::string& event,
                      Ref<Pop_Handler_Topping_Scene> pops, void (Pop_Handler_Topping_Scene::*flip)()) {
    MeatPopUp m;
    m.bake = card(world, prefix + "_Bake_Pop_Up");
    common::sprite(world, "Grill_Pan", "grill_pan", {-0.6f, 0.1f, 0}, kToolOrder, m.bake);
    common::sound(world, "Sizzle", "sizzle_loop", true, true, m.bake);
    m.piece = common::sprite(world, prefix + "_Flip_Anim", meat, {-0.6f, 0.35f, 0}, kFoodOrder, m.bake);
    common::sprite(world, prefix + "_Cooked_Side", "grill_marks", {0, 0, 0}, kOverFoodOrder, m.piece)->set_active(false);
    common::animator(m.piece, common::looping_clip("sizzle", 0.5f,
                                                   {track(AnimProperty::LocalScaleX, {{0, 1}, {0.25f, 1.04f}, {0.5f, 1}}),
                                                    track(AnimProperty::LocalScaleY, {{0, 1}, {0.25f, 0.97f}, {0.5f, 1}})}));
    m.front = cooking_progress(world, prefix + "_Front_Loading", m.bake, event);
    m.button = common::sprite(world, prefix + "_Btn", "btn_flip", {2.5f, 0.2f, 0}, kOverFoodOrder, m.bake);
    kit::box(m.button, {.size = {1.6f, 1.6f, 4}})->set_enabled(false);
    auto tap = m.button->add_component<World_Tap_Button>();
    tap->on_tap = [pops, flip] {
        if (auto* p = pops.try_get()) (p->*flip)();
    };
    tap->set_enabled(false);
    m.hand = kit::hint(world, {.name = prefix + "_Hand", .parent = m.bake, .motion = kit::Motion::Tap, .at = {2.7f, 0, -3}});
    kit::prompt(world, {.name = "vo_flip_it", .clip = "vo_flip_it", .parent = m.hand, .on_show = true});
    return m;
}

struct CutPopUp {
    Ref<GameObject> root, whole;
    Objects pieces;
};

// A cutting pop-up: the knife chops three times through the whole, which falls apart into the
// pieces of the chosen cut; at the end the plate comes back.
CutPopUp cut_pop_up(World& world, const std::string& name, const std::string& whole, const std::string& piece,
                    const Plate& p, Ref<engine::AudioSource> chop, const std::string& prompt = {}) {
    CutPopUp c;
    c.root = card(world, name);
    common::sprite(world, "Board", "cutting_board", {0, -0.4f, 0}, kToolOrder, c.root)->transform().set_local_scale({0.8f, 0.8f, 1});
    c.whole = common::sprite(world, "Whole", whole, {-0.2f, 0, 0}, kFoodOrder, c.root);
    for (int i = 0; i < 5; ++i) {
        auto bit = common::sprite(world, "Piece_" + std::to_string(i + 1), piece, {-1.4f + 0.7f * float(i), -0.2f + 0.15f * float(i % 2), 0},
                                  kFoodOrder + 1, c.root);
        scaled(bit, kCutPieceScale)->set_active(false);
        c.pieces.push_back(bit);
    }
    common::sprite(world, "Knife", "kitchen_knife", {0.4f, 1.6f, 0}, kKnifeOrder, c.root);
    const float t = kCutSeconds;
    std::vector<engine::FloatTrack> tracks{
        track(AnimProperty::LocalPositionY, {{0, 1.6f}, {0.5f, 0.4f}, {1.0f, 1.6f}, {1.5f, 0.4f}, {2.0f, 1.6f}, {2.5f, 0.4f}, {3.0f, 1.8f}}, "Knife"),
        track(AnimProperty::LocalPositionX, {{0, -0.6f}, {1.0f, -0.6f}, {1.2f, -0.1f}, {2.0f, -0.1f}, {2.2f, 0.4f}}, "Knife"),
        track(AnimProperty::Active, {{0, 1}, {2.6f, 0}}, "Whole")};
    for (int i = 0; i < 5; ++i) tracks.push_back(track(AnimProperty::Active, {{0, 0}, {2.6f, 1}}, "Piece_" + std::to_string(i + 1)));
    auto clip = kit::once_clip("cutting", t, std::move(tracks));
    for (float at : {0.5f, 1.5f, 2.5f}) clip->events.push_back({at, "Chop_s"});
    clip->events.push_back({t, "On_Cmp_Cutting_Anim_F"});
    common::animator(c.root, clip);
    c.root->add_component<Pop_Up_Anim_From_Start>()->chop_s = chop;
    auto end = c.root->add_component<Cutting_Pop_Cmp_Anim>();
    end->Deactive_Pop_Up = c.root;
    end->Hand_Plate = p.hand;
    end->Plate = p.root;
    if (!prompt.empty()) kit::prompt(world, {.name = prompt, .clip = prompt, .parent = c.root, .on_show = true});
    return c;
}

// A picture source of a cut: a hidden sprite whose picture the pop-up pieces take.
Ref<GameObject> picture(World& world, Ref<GameObject> parent, const std::string& sprite) {
    return common::sprite(world, sprite, sprite, {0, 0, 0}, 0, parent);
}

// --- the screen ---

Place from_top_left(float x, float y, float size) { return {{x, -y}, {size, size}, {0, 1}}; }

// A tapping hint hand over a button at (x, y) from the top left, in a holder of its own (full
// screen, over the buttons before it) whose Hint_At_Once shows it a moment after the holder shows.
Ref<GameObject> button_hint(World& world, const std::string& name, Ref<GameObject> parent, float x, float y,
                            Ref<GameObject> button) {
    auto holder = common::ui_group(world, name, parent, {{0, 0}, {1280, 720}});
    auto hand = common::ui_image(world, name + "_Hand", holder, "hint_hand", {{x, -(y + kHandBelow)}, kHandSize, {0, 1}});
    common::animator(hand->game_object().ref(),
                     common::looping_clip(name + "_Tap", 0.9f,
                                          {track(AnimProperty::LocalScaleX, {{0, 1}, {0.45f, 0.88f}, {0.9f, 1}}),
                                           track(AnimProperty::LocalScaleY, {{0, 1}, {0.45f, 0.88f}, {0.9f, 1}})}));
    hand->game_object().set_active(false);
    auto soon = holder->add_component<Hint_At_Once>();
    soon->hint_hand = hand->game_object().ref();
    soon->Target = button;
    soon->delay = 0.3;
    return holder;
}

}  // namespace

void build_Pasta_Toppings(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg"});
    auto main = world.create("Topping_Main_Scene")->add_component<Topping_Main_Scene>();
    auto pops = world.create("Pop_Handler_Topping_Scene")->add_component<Pop_Handler_Topping_Scene>();

    Plate p = plate(world);
    Source s = source(world, p);
    main->Shapes = p.shapes;
    main->Active_Ingrediants = p.ingredients;
    main->Topping_Plate = p.root;
    main->Plate_Hand = p.hand;
    main->Pasta_Shape_Item = p.dish;
    p.hand->set_active(false);

    // The pop-ups, in the order of the choice table's entries.
    auto chop = common::sound(world, "chop_s", "knife_chop", false, false, common::group(world, "Sounds", {0, 0, 0}));
    MeatPopUp beef = meat_pop_up(world, "Beef", "beef_patty", "Meat_Loading_Cmp", pops, &Pop_Handler_Topping_Scene::Beef_Flip_F);
    CutPopUp beef_cut = cut_pop_up(world, "Beef_Cutting_Pop_up", "beef_patty", "beef_strip", p, chop);
    MeatPopUp sausage = meat_pop_up(world, "Sauce", "sausage_link", "Sauce_Loading_Cmp", pops, &Pop_Handler_Topping_Scene::Sauce_Flip_F);
    CutPopUp sausage_cut = cut_pop_up(world, "Sauce_Cutting_Pop_up", "sausage_link", "sausage_slice", p, chop);
    auto corn_bake = card(world, "Corn_Bake_Pop_Up");
    common::sprite(world, "Corn_Pot", "corn_pot", {-0.4f, 0.1f, 0}, kToolOrder, corn_bake);
    common::sound(world, "Bubbling", "sizzle_loop", true, true, corn_bake);
    auto corn_front = cooking_progress(world, "Corn_Front_Loading", corn_bake, "Corn_Loading_Cmp");
    CutPopUp corn_cut = cut_pop_up(world, "Corn_Cutting_Pop_up", "corn_cob", "corn_round", p, chop);
    CutPopUp carrot_cut = cut_pop_up(world, "Carrot_Cutting_Pop_up", "carrot_whole", "carrot_round", p, chop);
    CutPopUp capsicum_cut = cut_pop_up(world, "Capsicum_Cutting_Pop_up", "capsicum_green", "green_capsicum_round", p, chop);
    CutPopUp onion_cut = cut_pop_up(world, "Onion_Cutting_Pop_up", "onion_whole", "onion_red", p, chop, "vo_cut_the_onion");
    CutPopUp tomato_cut = cut_pop_up(world, "Tomato_Cutting_Pop_up", "tomato_whole", "tomato_full", p, chop, "vo_cut_the_tomato");

    pops->Plate = p.root;
    pops->Plate_Hand = p.hand;
    pops->Beef_Bake_Pop_Up = beef.bake;
    pops->Beef_Cutting_Pop_up = beef_cut.root;
    pops->Sauce_Bake_Pop_Up = sausage.bake;
    pops->Sauce_Cutting_Pop_up = sausage_cut.root;
    pops->Corn_Bake_Pop_Up = corn_bake;
    pops->Corn_Cutting_Pop_up = corn_cut.root;
    pops->Beef_Hand = beef.hand;
    pops->Beef_Btn = beef.button;
    pops->Beef_Flip_Anim = beef.piece;
    pops->Beef_Front_Loading = beef.front;
    pops->Sauce_Hand = sausage.hand;
    pops->Sauce_Btn = sausage.button;
    pops->Sauce_Flip_Anim = sausage.piece;
    pops->Sauce_Front_Loading = sausage.front;
    pops->Corn_Front_Loading = corn_front;

    // The grids: the categories in two columns under the way home, each category's toppings beside them.
    Ref<GameObject> canvas = room.canvas;
    auto main_grid = common::ui_group(world, "Main_Grid", canvas, {{0, 0}, {1280, 720}});
    kit::prompt(world, {.name = "vo_pick_a_topping", .clip = "vo_pick_a_topping", .parent = main_grid, .on_show = true});
    auto categories = main_grid->add_component<Topping_Scene_Main_Grid_Script>();
    auto choices = main_grid->add_component<Shape_Select_Small_Grid_Topping>();
    Objects category_buttons, topping_buttons(kToppings.size());
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
        int number = int(c) + 1;
        float x = 80 + 120 * float(c % 2), y = 380 + 120 * float(c / 2);
        auto button = common::ui_button(world, "Category_Btn_" + std::to_string(number), main_grid, "shape_button_bg",
                                        from_top_left(x, y, kCategorySize),
                                        common::call(categories, &Topping_Scene_Main_Grid_Script::Grid_Btn, number));
        common::ui_image(world, "Icon", button->game_object().ref(), kCategories[c].icon, {{0, 0}, {70, 70}});
        category_buttons.push_back(button->game_object().ref());
        auto grid = common::ui_group(world, "Topping_Grid_" + std::to_string(number), main_grid, {{0, 0}, {1280, 720}});
        for (std::size_t b = 0; b < kCategories[c].buttons.size(); ++b) {
            int n = kCategories[c].buttons[b];
            float bx = 340 + 130 * float(b % 2), by = 380 + 130 * float(b / 2);
            auto topping = common::ui_button(world, "Topping_Btn_" + std::to_string(n), grid, "shape_button_bg",
                                             from_top_left(bx, by, kToppingSize),
                                             common::call(choices, &Shape_Select_Small_Grid_Topping::Active_Array, n));
            common::ui_image(world, "Icon", topping->game_object().ref(), kToppings[n - 1].piece, {{0, 0}, {80, 80}});
            topping_buttons[n - 1] = topping->game_object().ref();
            if (n == 14) main->White_Onion_Btn = topping->game_object().ref();
        }
        grid->set_active(false);
        categories->Active_Grid.push_back(grid);
    }
    // From the start a hand shows the way to the first category; an open grid's hand shows its
    // first topping. They lie over every grid.
    main->Category_Hint = button_hint(world, "Category_Hint", main_grid, 80, 380, category_buttons.front());
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
        Ref<GameObject> first = topping_buttons[kCategories[c].buttons.front() - 1];
        main->Topping_Hints.push_back(button_hint(world, "Topping_Hint_" + std::to_string(c + 1), main_grid, 340, 380, first));
    }
    main->Main_Grid = main_grid;
    // In book mode the recipe book's hand leads through the recipe's toppings: the plate's hand
    // while the recipe's topping is in the bowl, else the recipe's button in the open grid, else
    // the first category still missing.
    auto book_hand = world.create("Book_Hint_Hand")->add_component<Book_Hint_Hand>();
    book_hand->Rows = {{.choice = Book_Choice::Topping, .buttons = s.bowls, .scene_leads = true},
                       {.choice = Book_Choice::Topping, .buttons = topping_buttons},
                       {.choice = Book_Choice::Topping_Category, .buttons = category_buttons}};
    book_hand->Gives_Way = {p.hand};

    choices->Topping_Plate = p.root;
    choices->Plate_Hand = p.hand;
    choices->Topping_Shape_in_Plate = s.bowls;
    choices->Select_Shape_Ass = s.templates;
    choices->Pop_Up = {beef.bake,      beef_cut.root,     sausage.bake,   sausage_cut.root, corn_bake,
                       corn_cut.root,  carrot_cut.root,   capsicum_cut.root, onion_cut.root, tomato_cut.root};
    choices->corn_sprite_in_Anim_Object = corn_cut.pieces;
    choices->Carrot_sprite_in_Anim_Object = carrot_cut.pieces;
    choices->Capsicum_sprite_in_Anim_Object = capsicum_cut.pieces;
    choices->Onion_sprite_in_Anim_Object = onion_cut.pieces;
    choices->Tomato_sprite_in_Anim_Object = tomato_cut.pieces;
    choices->Capsicum_3_Shape_Sprite = {capsicum_cut.whole};
    auto pictures = common::group(world, "Cut_Pictures", {0, 0, 0});
    choices->corn_round = picture(world, pictures, "corn_round");
    choices->corn_beans = picture(world, pictures, "corn_beans");
    choices->Carrot_round = picture(world, pictures, "carrot_round");
    choices->Carrot_slice = picture(world, pictures, "carrot_slice");
    choices->Green_Capsicum_round = picture(world, pictures, "green_capsicum_round");
    choices->Green_Capsicum_Slice = picture(world, pictures, "green_capsicum_slice");
    choices->Red_Capsicum_round = picture(world, pictures, "red_capsicum_round");
    choices->Red_Capsicum_Slice = picture(world, pictures, "red_capsicum_slice");
    choices->onion_red = picture(world, pictures, "onion_red");
    choices->onion_white = picture(world, pictures, "onion_white");
    choices->onion_long = picture(world, pictures, "onion_long");
    choices->Tomato_full = picture(world, pictures, "tomato_full");
    choices->Tomato_half = picture(world, pictures, "tomato_half");
    choices->Tomato_slice = picture(world, pictures, "tomato_slice");
    choices->Capsicum_3_Change_Shape_Green_Sprite = {picture(world, pictures, "capsicum_green")};
    choices->Capsicum_3_Change_Shape_Red_Sprite = {picture(world, pictures, "capsicum_red")};
    pictures->set_active(false);

    // The delete button by the bowl, shown once there is a piece to take back; held to the
    // middle of the screen's height as the bowl is, so a tall screen does not put it on the bowl.
    auto del = common::ui_button(world, "Dell_Btn", canvas, "btn_delete", {{-90, 20}, {120, 120}, {1, 0.5f}},
                                 common::call(s.drag, &Topping_Drag_Pasta::RemoveLastItem));
    main->Dell_Btn = del->game_object().ref();
    main->Dell_Btn->set_active(false);

    // The Next button waits off the right edge at the top until the first piece brings it in.
    auto next = common::ui_button(world, "Next_Btn", canvas, "next_button", {{300, -48}, {200, 96}, {1, 1}});
    auto next_action = next->game_object().add_component<Next_Btn_Pasta>();
    next_action->Scene_Name = std::string(scene::Decoration);
    common::on_click(next->game_object().ref(), common::call(next_action, &Next_Btn_Pasta::Next_Btn_Topping_Scene));
    main->Next_Btn = next->game_object().ref();
    // Come in, it breathes like every kitchen's Next, so the child sees where to go on.
    next->game_object().add_component<ScaleBtnEffect>();

    // The level's awards: the coin counter and the skill bar along the top right, and the
    // level-complete pop-ups (the stars, the coin shower, the earned coins) the Next button opens.
    level_complete::LevelComplete done = level_complete::add_level_complete(world, level_complete::kWalletTopRight);
    main->Level_Cmp_Pop_Up = done.star_popup;
    // A picture of the finished dish for the family album, after a grown-up's answer.
    auto share = common::ui_button(world, "Share_Btn", done.star_card, "btn_share", {{300, 190}, {110, 110}});
    auto sharing = share->game_object().add_component<ShareScreenScript_WJ>();
    common::on_click(share->game_object().ref(),
                     menu::click_then(common::call(sharing, &ShareScreenScript_WJ::ShareScreenShot)));
    add_parental_gate(world);
    auto popups = common::canvas(world, "Popup_Canvas", layers::Canvas_Popups);
    auto loading = common::ui_image(world, "Loading_Panel", popups, "loading_screen_bg", {{0, 0}, {1280, 720}}, true);
    main->Loading_Panel = loading->game_object().ref();
    main->Loading_Panel->set_active(false);
}

}  // namespace game::scenes
