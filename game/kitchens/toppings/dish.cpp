#include "game/kitchens/toppings/dish.h"

#include "engine/physics.h"
#include "game/core/boiling_ingredients.h"
#include "game/core/motion_effects.h"
#include "game/core/scene_parts.h"
#include "game/interaction/kitchen_kit.h"

namespace game::scenes::toppings {

namespace {

using engine::Vec2;
using engine::Vec3;

// --- layout (world units) ---
// The plate stands right of the grids, the bowl of pieces right of the plate; both move with the
// plate when it makes way for a grid or a pop-up.
constexpr Vec3 kDish{0.8f, -0.7f, 0};
constexpr Vec3 kSource{4.3f, -1.3f, 0};
constexpr Vec3 kSourceBox{2.6f, 1.8f, 4};
// The pasta's area on the plate: a piece let go inside it stays.
constexpr Vec2 kPastaArea{3.2f, 1.6f};
// A piece's touch box, which meets the pasta's area.
constexpr Vec2 kPieceBox{0.5f, 0.5f};
// Where the glint sits on the plate's rim, its size and its order (over the rim, under any piece).
constexpr Vec3 kGlint{-1.55f, 0.55f, -0.05f};
constexpr float kGlintScale = 0.45f;
constexpr int kGlintOrder = 10;
// World orders: the plate, its sauce and pasta, the boiling ingredient; pieces start above 50.
constexpr int kPlateOrder = 2, kSauceOrder = 3, kPastaOrder = 4, kIngredientOrder = 7;
constexpr int kBowlOrder = 8, kBowlPieceOrder = 9;
constexpr int kFirstPieceOrder = 51;
// Pieces are drawn a little larger than their pictures on the dish.
constexpr float kPieceScale = 1.3f;
// Pasta and pieces lie every way: up to this many degrees either side of upright.
constexpr int kHeapJumble = 30, kBowlJumble = 25;

// Pasta heaps on the plate, one per shape: the picture of a piece, its scale and where its
// pieces lie on the sauce.
struct HeapRow {
    std::string piece;
    float scale;
    std::vector<Vec3> at;
};
const std::vector<Vec3> kHeap{{-0.8f, 0.15f, 0}, {0, 0.3f, 0}, {0.8f, 0.1f, 0},    {-0.4f, -0.25f, 0},
                              {0.45f, -0.3f, 0}, {0, 0, 0},    {-1.1f, -0.15f, 0}, {1.1f, -0.1f, 0}};
const std::vector<HeapRow> kHeaps{
    {"pasta_piece_1", 0.36f, kHeap}, {"pasta_piece_2", 0.36f, kHeap},
    {"pasta_piece_3", 0.34f, kHeap}, {"fusilli_shape_3", 0.26f, kHeap},
    {"penne_shape_3", 0.3f, kHeap},  {"noodle_heap", 1.15f, {{-0.2f, -0.15f, 0}, {0.3f, 0.15f, 0}}},
};
// Where the pieces of the boiling ingredient lie strewn over the pasta.
const std::vector<Vec3> kStrewn{
    {-0.9f, 0.2f, 0}, {0.2f, 0.4f, 0}, {0.9f, -0.1f, 0}, {-0.3f, -0.3f, 0}, {0.5f, 0.05f, 0}};
// Pieces lying on the bowl.
const std::vector<Vec3> kInBowl{{-0.6f, 0.35f, 0}, {0, 0.45f, 0}, {0.6f, 0.35f, 0}, {-0.3f, 0.6f, 0}, {0.3f, 0.62f, 0}};

Ref<GameObject> scaled(Ref<GameObject> object, float s) {
    object->transform().set_local_scale({s, s, 1});
    return object;
}

// Piece i's turn: its place in a fixed jumble, `step` degrees on from the one before.
float jumbled_turn(std::size_t i, int step, int spread) { return float(int(i) * step % (2 * spread) - spread); }

// --- the plate ---

}  // namespace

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
                .set_local_euler({0, 0, jumbled_turn(i, 47, kHeapJumble)});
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
    scaled(glint, kGlintScale)->add_component<BlinkEffect>();
    p.hand = kit::hint(world, {.name = "Plate_Hand",
                               .parent = p.root,
                               .motion = kit::Motion::Glide,
                               .at = {kSource.x, kSource.y + 0.4f, -3},
                               .to = {kDish.x, kDish.y, -3}});
    kit::prompt(
        world, {.name = "vo_put_it_on_the_pasta", .clip = "vo_put_it_on_the_pasta", .parent = p.hand, .on_show = true});
    return p;
}

// --- the bowl of pieces and the templates pressed out of it ---

Source source(World& world, const Plate& p, const std::vector<ToppingRow>& toppings) {
    Source s;
    auto area = common::group(world, "Topping_Source", kSource, p.root);
    kit::box(area, {.size = kSourceBox});
    s.drag = area->add_component<Topping_Drag_Pasta>();
    s.drag->Tran_Parent = p.pieces;
    auto templates = common::group(world, "Topping_Templates", {0, 0, 0});
    for (std::size_t i = 0; i < toppings.size(); ++i) {
        const ToppingRow& row = toppings[i];
        auto bowl =
            common::sprite(world, "Topping_Bowl_" + std::to_string(i + 1), "topping_bowl", {0, 0, 0}, kBowlOrder, area);
        for (std::size_t k = 0; k < kInBowl.size(); ++k)
            scaled(
                common::sprite(world, row.name + "_In_Bowl", row.piece, kInBowl[k], kBowlPieceOrder + int(k / 3), bowl),
                kPieceScale)
                ->transform()
                .set_local_euler({0, 0, jumbled_turn(k, 53, kBowlJumble)});
        bowl->set_active(false);
        s.bowls.push_back(bowl);
        auto piece =
            scaled(common::sprite(world, row.name, row.piece, kSource, kFirstPieceOrder, templates), kPieceScale);
        piece->tag = "topping";
        piece->add_component<engine::BoxCollider2D>()->size = kPieceBox;
        s.templates.push_back(piece);
    }
    templates->set_active(false);
    return s;
}

}  // namespace game::scenes::toppings
