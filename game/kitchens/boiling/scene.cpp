// "5_Pasta_Boiling": a pot on the stove. The child turns the stove's knob, carries the jug to the
// pot and pours it by tilting or tapping, adds salt and oil, tips the raw pasta in from its plate,
// stirs it until it is cooked, then picks one of five vegetables on a grid and carries its packet
// into the pot. The Next button goes on to cutting vegetables.
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/render.h"
#include "game/core/scene_builders.h"
#include "game/core/scene_names.h"
#include "game/effects/coin_bubbles.h"
#include "game/interaction/kit_pour_in.h"
#include "game/interaction/kit_station.h"
#include "game/interaction/kit_stirring_spoon.h"
#include "game/interaction/kit_stove.h"
#include "game/interaction/kit_tipping_plate.h"
#include "game/interaction/kitchen_kit.h"
#include "game/kitchens/boiling/controller.h"
#include "game/kitchens/boiling/grid_panel.h"
#include "game/kitchens/boiling/jug.h"
#include "game/kitchens/boiling/layout.h"
#include "game/kitchens/boiling/receivers.h"
#include "game/serving/book_hint_hand.h"

namespace game::scenes {

namespace {

using namespace boiling;
using K = Boiling_Pasta_Main;
using Drag = Drag_Item_Boiling_Pasta;

// --- layout (world units): the pot and the places in boiling/layout.h ---
// The stove top, left of the middle on the counter; the pot stands on its burner.
constexpr Vec3 kStove{-1.0f, -1.25f, 6};
// Where each thing waits on the counter.
constexpr Vec3 kJugAt{3.2f, 0.1f, kItemZ}, kSaltAt{5.2f, -0.2f, kItemZ}, kOilAt{4.4f, 0.15f, kItemZ};
constexpr Vec3 kPlateAt{3.9f, -0.4f, kItemZ}, kSpoonAt{3.9f, -0.5f, kItemZ};
// The hands glide from where a thing waits to just right of the pot's middle, in front of all.
constexpr Vec3 kHandTo{-0.6f, 2.0f, -3};
// The tilt-the-device card, on the wall left of the jug and above the pot.
constexpr Vec3 kTiltCard{-1.85f, 1.9f, 0};

// The six pasta shapes: the raw pasta on the plate, and how big it lies there and in the pot.
struct Shape {
    const char* sprite;
    float on_plate;
    float in_pot;
};
const std::vector<Shape> kShapes{
    {"pasta_piece_1", 0.55f, 0.3f},   {"pasta_piece_2", 0.55f, 0.3f}, {"pasta_piece_3", 0.55f, 0.3f},
    {"fusilli_shape_3", 0.4f, 0.24f}, {"penne_shape_3", 0.45f, 0.26f}, {"noodle_heap", 0.8f, 0.5f},
};
// Where the pieces of pasta float in the pot; cooked, they swell a little and turn pale.
constexpr Vec3 kPastaSpots[] = {{-0.8f, 0.02f, 0}, {0, -0.06f, 0}, {0.8f, 0.03f, 0}, {-0.35f, 0.1f, 0}, {0.4f, 0.1f, 0}};
constexpr engine::Color kCooked{1.0f, 0.93f, 0.78f, 1};
constexpr float kSwell = 1.15f;
// Each piece lies turned a little more than the one before, and a cooked one turns a little further.
constexpr float kFirstTurn = -20, kTurnStep = 12, kCookedTurn = 10;
// The oil drops lie in a row across the water, left of the middle first, and drift a little.
constexpr int kOilDrops = 4;
constexpr float kFirstDropX = -0.9f, kDropSpacing = 0.6f, kDrift = 0.15f;

// clang-format off
// The jug waits untouchable on the counter until the stove is lit, then parks over the pot.
const kit::StationDef<K> kJug{
    .group = "Water_Main", .on_counter = true, .hand = "Hand_Water_Jug", .hand_field = &K::Hand_Water_Jug, .hand_shown = false,
    .prompt = "vo_add_water",
    .item = {.name = "jug_All_Items", .at = kJugAt, .box = {2.0f, 2.2f, 4}, .touchable = false, .tag = "coll_item"}, .item_field = &K::Jug_coll,
    .pictures = {.full = "Water_Full_In_Jug", .full_sprite = "water_jug", .part = "Water_Half_In_Jug", .part_sprite = "water_jug_half"},
    .full_field = &K::Water_Full_In_Jug, .part_field = &K::Water_Half_In_Jug, .park_x = 0.4f, .park_y = 2.0f,
    .pour = {.name = "Water_Particle", .particle = "particle_drop", .mouth = {-0.54f, 1.25f, 0}, .stream = "stream_water"},
    .pour_field = &K::Water_Particle};
// The plate held over the pot, turning; the pasta slides off it into the water.
const kit::TippingPlateDef kTipIn{.plate_at = {0.6f, 2.3f, 0}, .load = "Pasta", .load_at = {0.6f, 2.55f, 0},
                                  .load_tipped = {0.6f, 2.4f, 0}, .load_lands = {-0.6f, kWaterY, 0}, .angle = 35,
                                  .turned = 0.4f, .slid = 1.0f, .load_gone = 1.0f, .seconds = 1.15f};
// The spoon stirs twice across and back over five seconds, and settles.
const kit::StirringDef kStirring{.at = {kPot.x, kWaterY, 0}, .grip = {0, 0.9f, 0}, .order = layers::Bowl_Layer + 9,
                                 .sway = 0.7f, .turn = 12, .stroke = 1, .strokes = 4, .gone = 4.9f, .seconds = 5};
// clang-format on

void pot(World& world, K& c) {
    sprite(world, "Cooking_Pot", "cooking_pot", kPot, layers::Bowl_Layer - 1);
    sprite(world, "Cooking_Pot_Front", "cooking_pot_front", kPot, layers::Bowl_Front);
    kit::place(world, {.name = kPlace, .at = kPotPlace, .size = {3.4f, 2.6f, 4}});

    c.Water_In_Bowl = kit::layer(
        world, {.name = "Water_In_Bowl", .sprite = "pot_water", .at = in_pot(0), .order = layers::Bowl_Layer});
    // As the pasta cooks it drinks some of the water.
    common::animator(c.Water_In_Bowl,
                     kit::once_clip("simmer", 2, {track(AnimProperty::LocalScaleY, {{0, 1}, {2, 0.85f}})}), false);
    c.Change_Water_In_Bowl = sprite(world, "Change_Water_In_Bowl", "pot_water_boiling", in_pot(0), layers::Bowl_Layer);
    c.Change_Water_In_Bowl->set_active(false);

    c.Water_Boiling_Particle = kit::bubbles(world, {.name = "Water_Boiling_Particle",
                                                    .at = in_pot(0),
                                                    .width = 2.4f,
                                                    .order = layers::Bowl_Mixture,
                                                    .per_second = 14,
                                                    .clip = "boil_loop"});
    c.Smoke_Particle = kit::steam(world, {.name = "Smoke_Particle", .at = in_pot(0, 0.3f), .width = 2.4f});

    // Salt sprinkled on the water that dissolves.
    c.Salt_Layer_In_Pan = sprite(world, "Salt_Layer_In_Pan", "layer_salt", in_pot(0, 0.02f), layers::Bowl_Layer + 2);
    auto salt = c.Salt_Layer_In_Pan->add_component<engine::Animator>();
    salt->states = {{"idle", kit::once_clip("idle", 0.1f, {track(AnimProperty::LocalScaleX, {{0, 0}})})},
                    {"first", kit::once_clip("sprinkle", 2, {track(AnimProperty::LocalScaleX, {{0, 0}, {2, 1}})})},
                    {"second", kit::once_clip("dissolve", 2,
                                              {track(AnimProperty::LocalScaleX, {{0, 1}, {2, 0.2f}}),
                                               track(AnimProperty::ColorA, {{0, 1}, {2, 0}})})}};
    salt->transitions = {{"", "1st_anim", "first"}, {"", "2nd_anim", "second"}};
    c.Salt_Layer_In_Pan->set_active(false);

    // Drops of oil that drift on the water once it boils.
    c.Oil_Drops = common::group(world, "Oil_Drops", {0, 0, 0});
    for (int i = 0; i < kOilDrops; ++i) {
        float x = kFirstDropX + kDropSpacing * i;
        Ref<GameObject> drop = sprite(world, "Oil_Drop_" + std::to_string(i + 1), "particle_oil",
                                      in_pot(x, i % 2 ? 0.05f : -0.05f), layers::Bowl_Layer + 3, c.Oil_Drops);
        drop->transform().set_local_scale({0.8f, 0.5f, 1});
        common::animator(drop, common::looping_clip("drift", 2, {track(AnimProperty::LocalPositionX,
                                                                       {{0, x + kPot.x}, {1, x + kPot.x + kDrift}, {2, x + kPot.x}})}),
                         false);
    }
    c.Oil_Drops->set_active(false);
}

// The salt and the oil, poured in place over the pot. The salt brings the oil in; the oil's own
// pour starts the boil and brings the plate.
void bottles(World& world, K& c, const kit::Counter& counter) {
    Ref<GameObject> salt_main = common::group(world, "Salt_Main", {0, 0, 0});
    Ref<GameObject> oil_main = common::group(world, "Oil_Main", kOffScreen);
    c.Hand_Salt = kit::waiting_hand(world, counter, {.name = "Hand_Salt", .group = salt_main, .item_at = kSaltAt});
    Ref<GameObject> hand_oil =
        kit::waiting_hand(world, counter, {.name = "Hand_Oil", .group = oil_main, .item_at = kOilAt, .shown = true});
    auto vo_add_oil = kit::prompt(world, {.name = "vo_add_oil", .clip = "vo_add_oil", .parent = oil_main});
    // clang-format off
    auto salt = kit::bottle<Drag, Salt_Bottle_Coll>(world, {.name = "Salt_Bottle", .at = kSaltAt, .box = {0.9f, 1.6f, 4},
        .group = salt_main, .hand = c.Hand_Salt, .place = kPlace, .sound_clip = "pour_powder",
        .anim = {.name = "Salt_Pour_Anim", .bottle_sprite = "salt_bottle", .bottle_at = {0.1f, 2.5f, 0}, .angle = 120,
                 .pour = {.particle = "particle_salt", .mouth = {-0.55f, 2.12f, 0}},
                 // The salt shows on the water through the layer that dissolves, not here.
                 .layer = {.sprite = "white_pixel", .at = in_pot(0)}},
        .next_group = oil_main, .next_hand = hand_oil, .touchable = false, .tag = "coll_item"});
    auto oil = kit::bottle<Drag, Salt_Bottle_Coll>(world, {.name = "Oil_Bottle", .at = kOilAt, .box = {0.9f, 2.3f, 4},
        .group = oil_main, .hand = hand_oil, .place = kPlace, .sound_clip = "pour_liquid",
        .anim = {.name = "Oil_Pour_Anim", .bottle_sprite = "oil_bottle", .bottle_at = {0.2f, 2.7f, 0}, .angle = 110,
                 .pour = {.particle = "particle_oil", .mouth = {-0.83f, 2.32f, 0}, .stream = "stream_oil"},
                 .layer = {.sprite = "layer_oil", .at = in_pot(0, 0.02f), .order = layers::Bowl_Layer + 1}},
        .next_group = oil_main, .next_hand = c.Oil_Drops, .tag = "coll_item"});
    // clang-format on
    salt->V_O = vo_add_oil;
    oil->V_O = vo_add_oil;
    c.Salt_Bottle_Coll = salt->game_object().ref();
}

// The shape's pasta in the pot, raw and then cooked, inside the shape's picture.
struct InPot {
    Ref<GameObject> shape, raw, cooked;
};
InPot pasta_in_pot(World& world, const Shape& s, const std::string& n) {
    InPot made;
    made.shape = common::group(world, "Main_Shape_" + n, {0, 0, 0});
    made.raw = common::group(world, "Raw_Pasta_" + n, {0, 0, 0}, made.shape);
    made.cooked = common::group(world, "Cooked_Pasta_" + n, {0, 0, 0}, made.shape);
    int k = 0;
    for (Vec3 spot : kPastaSpots) {
        Vec3 p = in_pot(spot.x, spot.y);
        float turn = kFirstTurn + kTurnStep * k++;
        Ref<GameObject> r = sprite(world, "Raw_" + n + "_" + std::to_string(k), s.sprite, p, layers::Bowl_Layer + 5, made.raw);
        r->transform().set_local_scale({s.in_pot, s.in_pot, 1});
        r->transform().set_local_euler({0, 0, turn});
        Ref<GameObject> d =
            sprite(world, "Cooked_" + n + "_" + std::to_string(k), s.sprite, p, layers::Bowl_Layer + 6, made.cooked);
        d->transform().set_local_scale({s.in_pot * kSwell, s.in_pot * kSwell, 1});
        d->transform().set_local_euler({0, 0, turn + kCookedTurn});
        d->component<engine::SpriteRenderer>()->color = kCooked;
    }
    made.raw->set_active(false);
    made.cooked->set_active(false);
    made.shape->set_active(false);
    return made;
}

// The plate of raw pasta of every shape (only the chosen one shows), and the plate tipping it in.
// Returns the cooked pasta of every shape.
std::vector<Ref<GameObject>> plate(World& world, K& c, const kit::Counter& counter) {
    c.Shape_Plate_Main = common::group(world, "Shape_Plate_Main", kOffScreen);
    c.Hand_Plate = kit::waiting_hand(
        world, counter, {.name = "Hand_Plate", .group = c.Shape_Plate_Main, .item_at = kPlateAt, .prompt = "vo_add_the_pasta"});
    Ref<GameObject> item = kit::carried<Drag>(world, {.name = "Plate_Pasta", .sprite = "plate", .at = kPlateAt, .box = {2.8f, 1.3f, 4},
                                                      .parent = c.Shape_Plate_Main, .hand = c.Hand_Plate, .tag = "coll_item"});
    auto tip = kit::plate_receives<Coll_Plate_Boiling_Pasta_Shape>(item, kPlace, c.Hand_Plate);
    std::vector<Ref<GameObject>> cooked;
    for (std::size_t i = 0; i < kShapes.size(); ++i) {
        const Shape& s = kShapes[i];
        std::string n = std::to_string(i + 1);
        Ref<GameObject> on_plate = sprite(world, "Shape_In_Plate_" + n, s.sprite, {0, 0.25f, 0}, layers::Item + 1, item);
        on_plate->transform().set_local_scale({s.on_plate, s.on_plate, 1});
        on_plate->set_active(false);
        c.Shape_In_Plate.push_back(on_plate);

        kit::TippingPlateDef tipping = kTipIn;
        tipping.name = "Anim_Plate_" + n;
        tipping.load_sprite = s.sprite;
        tipping.load_scale = s.on_plate;
        tip->Anim_Plate.push_back(kit::tipping_plate(world, tipping));

        InPot in_pot = pasta_in_pot(world, s, n);
        c.Main_Shape.push_back(in_pot.shape);
        tip->Active_Shape_in_Pan.push_back(in_pot.raw);
        cooked.push_back(in_pot.cooked);
    }
    return cooked;
}

}  // namespace

void build_Pasta_Boiling(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg"});
    auto c = world.create("Boiling_Pasta_Main")->add_component<Boiling_Pasta_Main>();

    Ref<GameObject> sounds = common::group(world, "Sounds", {0, 0, 0});
    c->water_s = common::sound(world, {.name = "water_s", .clip = "pour_liquid", .parent = sounds, .loop = true});
    c->Add_Salt_Vo = kit::prompt(world, {.name = "Add_Salt_Vo", .clip = "vo_add_salt", .parent = sounds});

    kit::stove_for(world, c, kStove);
    c->till_indication = kit::tilt_card(world, {.at = kTiltCard, .prompt = "vo_tilt_to_pour"});
    const kit::Counter counter{.place = kPlace, .off_screen = kOffScreen, .hand_from = {0, 0, kHandTo.z}, .hand_to = kHandTo,
                               .tilt_card = c->till_indication};

    pot(world, *c);
    kit::station<Drag, Col_Jug_water_Boiling_Pasta, Till_Script_Boiling_Pasta_KX>(world, c.get(), counter, kJug);
    bottles(world, *c, counter);
    std::vector<Ref<GameObject>> cooked = plate(world, *c, counter);

    // The spoon lies on the counter, off screen until the pasta is in; it stirs the pasta done.
    auto spoon = kit::spoon<Drag, Coll_Spoon_Pasta_Boiling>(
        world, counter, {.name = "Spoon_Boiling", .at = kSpoonAt, .box = {0.9f, 3.2f, 4}, .stirring = kStirring});
    c->Spoon_Main = spoon.group;
    c->Hand_Spoon = spoon.hand;
    spoon.receiver->Bake_Shape_In_Pan = cooked;
    boiling::Grid choices = boiling::grid(world, room.canvas);
    spoon.receiver->Ingrediant_Grid = choices.panel;
    spoon.receiver->Ingrediant_Container = choices.main;
    // In book mode the recipe book's hand points at the recipe's vegetable on the grid; in the
    // other modes a hand taps a packet as soon as the grid is there: the ordered one in order
    // mode, else the first.
    auto book_hand = world.create("Book_Hint_Hand")->add_component<Book_Hint_Hand>();
    book_hand->Rows = {{.choice = Book_Choice::Boiling, .buttons = choices.buttons}};
    book_hand->Gives_Way = {boiling::grid_hint(world, choices)};

    c->Next_Btn = kit::next_to(world, {.canvas = room.canvas, .y = 90, .scene = scene::Vegetable_Cutting});

    // Coin bubbles float up past the stove while the child starts cooking.
    effects::add_coin_bubbles(world);
}

}  // namespace game::scenes
