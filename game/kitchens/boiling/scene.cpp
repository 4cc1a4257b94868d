// "5_Pasta_Boiling": a pot on the stove. The child turns the stove's knob, carries the jug to the
// pot and pours it by tilting or tapping, adds salt and oil, tips the raw pasta in from its plate,
// stirs it until it is cooked, then picks one of five vegetables on a grid and carries its packet
// into the pot. The Next button goes on to cutting vegetables.
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/render.h"
#include "game/core/boiling_ingredients.h"
#include "game/core/next_btn_pasta.h"
#include "game/core/scene_names.h"
#include "game/effects/coin_bubbles.h"
#include "game/core/game_manager.h"
#include "game/interaction/drag_variants.h"
#include "game/interaction/hint_at_once.h"
#include "game/interaction/kit_stove.h"
#include "game/interaction/kit_station.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/kit_pour_in.h"
#include "game/interaction/kit_sounds.h"
#include "game/interaction/pour_in_place.h"
#include "game/interaction/snap_and_tilt.h"
#include "game/interaction/tilt_to_pour.h"
#include "game/kitchens/boiling/controller.h"
#include "game/kitchens/boiling/grid.h"
#include "game/kitchens/boiling/receivers.h"
#include "game/core/scene_builders.h"
#include "game/serving/book_hint_hand.h"
#include "game/serving/donut_controller_comparison_kx.h"

namespace game::scenes {

namespace {

using K = Boiling_Pasta_Main;

// --- layout (world units) ---
// The stove top, left of the middle on the counter; the pot stands on its burner.
constexpr Vec3 kStove{-1.0f, -1.25f, 6};
constexpr Vec3 kPot{-1.0f, 0.25f, 5};
// The surface of the water in the pot, where everything that goes in lands.
constexpr float kWaterY = 0.85f;
// The air over the pot, where things are carried: the drop targets and the autoplayer know it
// by this name.
constexpr const char* kPlace = "Pot";
constexpr Vec3 kPotPlace{-1.0f, 2.0f, 0};
// Carried things wait on the counter on the right and lie nearer the camera than the pot.
constexpr float kItemZ = -1;
constexpr Vec3 kOffScreen{10, 0, 0};
// The packets come out of the pot's rim; they move from there as they tip their pieces in.
constexpr Vec3 kPacketOrigin{-1.0f, 0.3f, 0};
constexpr Vec3 kPacketWaits{4.8f, -0.45f, kItemZ};
// The grid comes down from the top of the screen to 231 below its top edge.
constexpr float kGridAbove = 400;

constexpr Vec3 in_pot(float dx, float dy = 0) { return {kPot.x + dx, kWaterY + dy, 0}; }

// A hand gliding from where an item waits to the pot.
kit::HintDef glide(std::string name, Ref<GameObject> parent, bool shown, Vec3 from) {
    return {.name = std::move(name), .parent = parent, .shown = shown, .at = {from.x, from.y, -3}, .to = {-0.6f, 2.0f, -3}};
}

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

constexpr Vec3 kPieceSpots[] = {{-0.9f, 0.05f, 0}, {-0.45f, -0.05f, 0}, {0, 0.08f, 0},
                                {0.45f, -0.04f, 0}, {0.9f, 0.06f, 0}, {0.2f, -0.1f, 0}};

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
    for (int i = 0; i < 4; ++i) {
        float x = -0.9f + 0.6f * i;
        Ref<GameObject> drop = sprite(world, "Oil_Drop_" + std::to_string(i + 1), "particle_oil",
                                      in_pot(x, i % 2 ? 0.05f : -0.05f), layers::Bowl_Layer + 3, c.Oil_Drops);
        drop->transform().set_local_scale({0.8f, 0.5f, 1});
        common::animator(drop, common::looping_clip("drift", 2, {track(AnimProperty::LocalPositionX,
                                                                       {{0, x + kPot.x}, {1, x + kPot.x + 0.15f}, {2, x + kPot.x}})}),
                         false);
    }
    c.Oil_Drops->set_active(false);
}

// The jug: waits untouchable on the counter until the stove is lit, then parks over the pot.
void jug(World& world, K& c) {
    Vec3 at{3.2f, 0.1f, kItemZ};
    Ref<GameObject> group = common::group(world, "Water_Main", {0, 0, 0});
    c.Hand_Water_Jug = kit::hint(world, glide("Hand_Water_Jug", group, false, at));
    kit::prompt(world, {.name = "vo_add_water", .clip = "vo_add_water", .parent = c.Hand_Water_Jug, .on_show = true});
    c.Jug_coll = kit::carried<Drag_Item_Boiling_Pasta>(world, {.name = "jug_All_Items",
                                                               .at = at,
                                                               .box = {2.0f, 2.2f, 4},
                                                               .parent = group,
                                                               .hand = c.Hand_Water_Jug,
                                                               .touchable = false,
                                                               .tag = "coll_item"});
    kit::parks<Col_Jug_water_Boiling_Pasta, Till_Script_Boiling_Pasta_KX>(
        c.Jug_coll, {.place = kPlace, .hand = c.Hand_Water_Jug, .till_indication = c.till_indication, .x = 0.4f, .y = 2.0f});
    c.Water_Full_In_Jug = sprite(world, "Water_Full_In_Jug", "water_jug", {0, 0, 0}, layers::Item_Held - 5, c.Jug_coll);
    c.Water_Half_In_Jug =
        sprite(world, "Water_Half_In_Jug", "water_jug_half", {0, 0, 0}, layers::Item_Held - 5, c.Jug_coll);
    common::animator(c.Water_Half_In_Jug,
                     kit::once_clip("slosh", 0.6f,
                                    {track(AnimProperty::LocalScaleY, {{0, 1}, {0.2f, 0.96f}, {0.4f, 1.02f}, {0.6f, 1}})}),
                     false);
    c.Water_Half_In_Jug->set_active(false);
    c.Water_Particle = kit::pour(
        world, {.name = "Water_Particle", .particle = "particle_drop", .mouth = {-0.54f, 1.25f, 0}, .stream = "stream_water"});
}

// A bottle poured in place over the pot.
struct Bottle {
    const char* name;
    Vec3 at;
    float height;
    const char* sound_clip;
    kit::PourAnimDef anim;
};

Ref<engine::AudioSource> bottles(World& world, K& c) {
    Ref<GameObject> salt_main = common::group(world, "Salt_Main", {0, 0, 0});
    Ref<GameObject> oil_main = common::group(world, "Oil_Main", kOffScreen);
    c.Hand_Salt = kit::hint(world, glide("Hand_Salt", salt_main, false, {5.2f, -0.2f, 0}));
    Ref<GameObject> hand_oil = kit::hint(world, glide("Hand_Oil", oil_main, true, {4.4f, 0.15f, 0}));
    auto vo_add_oil = kit::prompt(world, {.name = "vo_add_oil", .clip = "vo_add_oil", .parent = oil_main});
    // clang-format off
    const Bottle salt{"Salt_Bottle", {5.2f, -0.2f, kItemZ}, 1.6f, "pour_powder",
                      {.name = "Salt_Pour_Anim", .bottle_sprite = "salt_bottle", .bottle_at = {0.1f, 2.5f, 0}, .angle = 120,
                       .pour = {.particle = "particle_salt", .mouth = {-0.55f, 2.12f, 0}},
                       // The salt shows on the water through the layer that dissolves, not here.
                       .layer = {.sprite = "white_pixel", .at = in_pot(0)}}};
    const Bottle oil{"Oil_Bottle", {4.4f, 0.15f, kItemZ}, 2.3f, "pour_liquid",
                     {.name = "Oil_Pour_Anim", .bottle_sprite = "oil_bottle", .bottle_at = {0.2f, 2.7f, 0}, .angle = 110,
                      .pour = {.particle = "particle_oil", .mouth = {-0.83f, 2.32f, 0}, .stream = "stream_oil"},
                      .layer = {.sprite = "layer_oil", .at = in_pot(0, 0.02f), .order = layers::Bowl_Layer + 1}}};
    // clang-format on
    struct Row {
        const Bottle& bottle;
        Ref<GameObject> group, hand, next, next_hand;
        bool touchable;
    };
    // The salt brings the oil in; the oil's own pour starts the boil and brings the plate.
    for (const Row& r : {Row{salt, salt_main, c.Hand_Salt, oil_main, hand_oil, false},
                         Row{oil, oil_main, hand_oil, oil_main, c.Oil_Drops, true}}) {
        const Bottle& b = r.bottle;
        Ref<GameObject> item = kit::carried<Drag_Item_Boiling_Pasta>(world, {.name = b.name,
                                                                             .sprite = b.anim.bottle_sprite,
                                                                             .at = b.at,
                                                                             .box = {0.9f, b.height, 4},
                                                                             .parent = r.group,
                                                                             .hand = r.hand,
                                                                             .touchable = r.touchable,
                                                                             .tag = "coll_item"});
        auto pour_in = item->add_component<Salt_Bottle_Coll>();
        pour_in->Game_Object = b.name;
        pour_in->Col_Game_Object = kPlace;
        pour_in->Active_Anim = kit::pour_anim(world, b.anim);
        pour_in->Current_Indication = r.hand;
        pour_in->Next_item = r.next;
        pour_in->Next_Indication = r.next_hand;
        pour_in->V_O = vo_add_oil;
        Ref<GameObject> sound = common::group(world, std::string(b.name) + "_Sound", {0, 0, 0}, r.group);
        common::sound(world, std::string(b.name) + "_Pour", b.sound_clip, true, false, sound);
        sound->set_active(false);
        pour_in->Sound_S = sound;
        if (r.touchable == false) c.Salt_Bottle_Coll = item;
    }
    return vo_add_oil;
}

// The plate of raw pasta of every shape (only the chosen one shows), and the plate tipping it in.
void plate(World& world, K& c, std::vector<Ref<GameObject>>& raw_in_pot, std::vector<Ref<GameObject>>& cooked) {
    Vec3 at{3.9f, -0.4f, kItemZ};
    c.Shape_Plate_Main = common::group(world, "Shape_Plate_Main", kOffScreen);
    c.Hand_Plate = kit::hint(world, glide("Hand_Plate", c.Shape_Plate_Main, false, at));
    kit::prompt(world, {.name = "vo_add_the_pasta", .clip = "vo_add_the_pasta", .parent = c.Hand_Plate, .on_show = true});
    Ref<GameObject> item = kit::carried<Drag_Item_Boiling_Pasta>(world, {.name = "Plate_Pasta",
                                                                         .sprite = "plate",
                                                                         .at = at,
                                                                         .box = {2.8f, 1.3f, 4},
                                                                         .parent = c.Shape_Plate_Main,
                                                                         .hand = c.Hand_Plate,
                                                                         .tag = "coll_item"});
    auto tip = item->add_component<Coll_Plate_Boiling_Pasta_Shape>();
    tip->Game_Object = "Plate_Pasta";
    tip->Col_Game_Object = kPlace;
    tip->Hand_Plate = c.Hand_Plate;

    for (std::size_t i = 0; i < kShapes.size(); ++i) {
        const Shape& s = kShapes[i];
        std::string n = std::to_string(i + 1);
        Ref<GameObject> on_plate = sprite(world, "Shape_In_Plate_" + n, s.sprite, {0, 0.25f, 0}, layers::Item + 1, item);
        on_plate->transform().set_local_scale({s.on_plate, s.on_plate, 1});
        on_plate->set_active(false);
        c.Shape_In_Plate.push_back(on_plate);

        // The plate held over the pot, turning; the pasta slides off it into the water.
        Ref<GameObject> anim = common::group(world, "Anim_Plate_" + n, {0, 0, 0});
        sprite(world, "Plate", "plate", {0.6f, 2.3f, 0}, layers::Item_Held, anim);
        Ref<GameObject> falling = sprite(world, "Pasta", s.sprite, {0.6f, 2.55f, 0}, layers::Item_Held + 1, anim);
        falling->transform().set_local_scale({s.on_plate, s.on_plate, 1});
        common::animator(anim, kit::once_clip("tip_in", 1.15f,
                                              {track(AnimProperty::LocalEulerZ, {{0, 0}, {0.4f, 35}, {1.0f, 35}}, "Plate"),
                                               track(AnimProperty::LocalPositionX, {{0, 0.6f}, {0.4f, 0.6f}, {1.0f, -0.6f}}, "Pasta"),
                                               track(AnimProperty::LocalPositionY, {{0, 2.55f}, {0.4f, 2.4f}, {1.0f, kWaterY}}, "Pasta"),
                                               track(AnimProperty::Active, {{0, 1}, {1.15f, 0}}, "Plate"),
                                               track(AnimProperty::Active, {{0, 1}, {1.0f, 0}}, "Pasta")}));
        anim->set_active(false);
        tip->Anim_Plate.push_back(anim);

        // The shape's pasta in the pot, raw and then cooked, inside the shape's picture.
        Ref<GameObject> shape = common::group(world, "Main_Shape_" + n, {0, 0, 0});
        Ref<GameObject> raw = common::group(world, "Raw_Pasta_" + n, {0, 0, 0}, shape);
        Ref<GameObject> done = common::group(world, "Cooked_Pasta_" + n, {0, 0, 0}, shape);
        int k = 0;
        for (Vec3 spot : kPastaSpots) {
            Vec3 p = in_pot(spot.x, spot.y);
            float turn = -20.0f + 12.0f * k++;
            Ref<GameObject> r = sprite(world, "Raw_" + n + "_" + std::to_string(k), s.sprite, p, layers::Bowl_Layer + 5, raw);
            r->transform().set_local_scale({s.in_pot, s.in_pot, 1});
            r->transform().set_local_euler({0, 0, turn});
            Ref<GameObject> d =
                sprite(world, "Cooked_" + n + "_" + std::to_string(k), s.sprite, p, layers::Bowl_Layer + 6, done);
            d->transform().set_local_scale({s.in_pot * kSwell, s.in_pot * kSwell, 1});
            d->transform().set_local_euler({0, 0, turn + 10});
            d->component<engine::SpriteRenderer>()->color = kCooked;
        }
        raw->set_active(false);
        done->set_active(false);
        shape->set_active(false);
        c.Main_Shape.push_back(shape);
        raw_in_pot.push_back(raw);
        cooked.push_back(done);
    }
    tip->Active_Shape_in_Pan = raw_in_pot;
}

// The grid of vegetables on the screen, and each vegetable's packet waiting to come out.
struct Grid {
    Ref<GameObject> panel, main;
    // The vegetable buttons, by number from 1.
    std::vector<Ref<GameObject>> buttons;
};
// The hand on the grid: it taps the packet the order asks for in order mode, else the first.
Ref<GameObject> grid_hint(World& world, const Grid& grid) {
    std::size_t pointed = 0;
    auto* holder = Donut_Controller_Comparison_KX::_inst.try_get();
    if (GameManager::Instance().G_Order_Mode() == 1 && holder && !holder->order_taking.donut_order_generate.empty())
        for (std::size_t i = 0; i < kBoilingIngredients.size(); ++i)
            if (kBoilingIngredients[i].packet == holder->order_taking.donut_order_generate[0].Boil_Toppimg) pointed = i;
    Ref<GameObject> hint = common::ui_group(world, "Grid_Hint", grid.main, {{0, 0}, {900, 230}});
    // Its fingertip a little below the packet's middle, so the packet stays in sight.
    auto hand = common::ui_image(world, "Grid_Hint_Hand", hint, "hint_hand",
                                 {{-340.0f + 170.0f * static_cast<float>(pointed), -30}, {120, 280}});
    common::animator(hand->game_object().ref(),
                     common::looping_clip("Grid_Hint_Tap", 0.9f,
                                          {track(AnimProperty::LocalScaleX, {{0, 1}, {0.45f, 0.88f}, {0.9f, 1}}),
                                           track(AnimProperty::LocalScaleY, {{0, 1}, {0.45f, 0.88f}, {0.9f, 1}})}));
    hand->game_object().set_active(false);
    auto soon = hint->add_component<Hint_At_Once>();
    soon->hint_hand = hand->game_object().ref();
    soon->Target = grid.buttons[pointed];
    return hint;
}

Grid grid(World& world, Ref<GameObject> canvas) {
    Ref<GameObject> panel = common::ui_group(world, "Ingrediant_Grid", canvas, {{0, kGridAbove}, {900, 230}, {0.5f, 1}});
    Ref<GameObject> main = common::ui_group(world, "Main_Grid", panel, {{0, 0}, {900, 230}});
    // The card spans the whole row of packets (the picture stretched, not kept to its own shape).
    common::ui_image(world, "Grid_Card", main, "panel_bg", {{0, 0}, {900, 230}}, true)->preserve_aspect = false;
    common::animator(main, kit::once_clip("land", 2,
                                          {track(AnimProperty::LocalEulerZ, {{0, 0}, {0.3f, 3}, {0.6f, -3}, {0.9f, 2}, {1.2f, -1}, {1.5f, 0}})}),
                     false);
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
        auto button = common::ui_button(world, "Grid_Btn_" + n, main, packet_picture, {{-340.0f + 170.0f * i, 0}, {140, 180}},
                                        common::call(script, &Grid_Ingrediant_Script::Grid_Press_Btn, number));
        buttons.push_back(button->game_object().ref());

        Ref<GameObject> shown = common::group(world, std::string("Active_Grid_") + name, kPacketOrigin);
        shown->transform().set_local_scale({0, 0, 0});
        // Inside the packet's display, so from where the packet waits to the air over the pot.
        Ref<GameObject> hand = kit::hint(world, {.name = std::string("Hand_") + name,
                                                 .parent = shown,
                                                 .shown = true,
                                                 .at = {kPacketWaits.x, kPacketWaits.y, -3},
                                                 .to = {kPotPlace.x - kPacketOrigin.x + 0.4f, kPotPlace.y - kPacketOrigin.y, -3}});
        kit::prompt(world, {.name = "vo_put_it_in_the_pot", .clip = "vo_put_it_in_the_pot", .parent = shown, .on_show = true});
        Ref<GameObject> packet = kit::carried<Drag_Item_Boiling_Pasta>(world, {.name = std::string("Packet_") + name,
                                                                               .sprite = packet_picture,
                                                                               .at = kPacketWaits,
                                                                               .box = {1.2f, 1.6f, 4},
                                                                               .parent = shown,
                                                                               .hand = hand,
                                                                               .touchable = false,
                                                                               .tag = "grid_item"});
        // Its first child: the pieces falling out of its mouth as it tips.
        kit::pour(world, {.name = "Spill", .particle = piece_picture, .mouth = {-0.3f, 0.8f, 0}, .parent = packet});
        auto drop = packet->add_component<Coll_Grid_Item>();
        drop->Game_Object = "grid_item";
        drop->Col_Game_Object = kPlace;
        drop->Hand = hand;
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

}  // namespace

void build_Pasta_Boiling(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg"});
    auto c = world.create("Boiling_Pasta_Main")->add_component<Boiling_Pasta_Main>();

    Ref<GameObject> sounds = common::group(world, "Sounds", {0, 0, 0});
    c->water_s = common::sound(world, "water_s", "pour_liquid", false, true, sounds);
    c->Add_Salt_Vo = kit::prompt(world, {.name = "Add_Salt_Vo", .clip = "vo_add_salt", .parent = sounds});

    kit::stove_for(world, c, kStove);

    // The tilt-the-device card, on the wall left of the jug and above the pot.
    c->till_indication = kit::tilt_card(world, {.at = {-1.85f, 1.9f, 0}});
    c->till_indication->set_active(true);
    kit::prompt(world, {.name = "vo_tilt_to_pour", .clip = "vo_tilt_to_pour", .parent = c->till_indication, .on_show = true});
    c->till_indication->set_active(false);

    pot(world, *c);
    jug(world, *c);
    bottles(world, *c);
    std::vector<Ref<GameObject>> raw, cooked;
    plate(world, *c, raw, cooked);

    // The spoon lies on the counter, off screen until the pasta is in.
    c->Spoon_Main = common::group(world, "Spoon_Main", kOffScreen);
    Vec3 spoon_at{3.9f, -0.5f, kItemZ};
    c->Hand_Spoon = kit::hint(world, glide("Hand_Spoon", c->Spoon_Main, false, spoon_at));
    kit::prompt(world, {.name = "vo_stir_it", .clip = "vo_stir_it", .parent = c->Hand_Spoon, .on_show = true});
    Ref<GameObject> spoon = kit::carried<Drag_Item_Boiling_Pasta>(world, {.name = "Spoon_Boiling",
                                                                          .sprite = "wooden_spoon",
                                                                          .at = spoon_at,
                                                                          .box = {0.9f, 3.2f, 4},
                                                                          .parent = c->Spoon_Main,
                                                                          .hand = c->Hand_Spoon,
                                                                          .tag = "spoon_mix"});
    spoon->transform().set_local_euler({0, 0, -90});
    auto stir = spoon->add_component<Coll_Spoon_Pasta_Boiling>();
    stir->Game_Object = "Spoon_Boiling";
    stir->Col_Game_Object = kPlace;
    stir->Hand = c->Hand_Spoon;
    stir->Bake_Shape_In_Pan = cooked;
    stir->Anim_Spoon = common::group(world, "Anim_Spoon", {kPot.x, kWaterY, 0});
    sprite(world, "Stirring_Spoon", "wooden_spoon", {0, 0.9f, 0}, layers::Bowl_Layer + 9, stir->Anim_Spoon);
    common::animator(stir->Anim_Spoon,
                     kit::once_clip("stir", 5,
                                    {track(AnimProperty::LocalPositionX, {{0, kPot.x - 0.7f}, {1, kPot.x + 0.7f}, {2, kPot.x - 0.7f},
                                                                          {3, kPot.x + 0.7f}, {4, kPot.x - 0.7f}, {4.5f, kPot.x}}),
                                     track(AnimProperty::LocalEulerZ, {{0, 12}, {1, -12}, {2, 12}, {3, -12}, {4, 12}, {4.5f, 0}}),
                                     track(AnimProperty::Active, {{0, 1}, {4.9f, 0}})}));
    stir->Anim_Spoon->set_active(false);
    Grid choices = grid(world, room.canvas);
    stir->Ingrediant_Grid = choices.panel;
    stir->Ingrediant_Container = choices.main;
    // In book mode the recipe book's hand points at the recipe's vegetable on the grid; in the
    // other modes a hand taps a packet as soon as the grid is there: the ordered one in order
    // mode, else the first.
    auto book_hand = world.create("Book_Hint_Hand")->add_component<Book_Hint_Hand>();
    book_hand->Rows = {{.choice = Book_Choice::Boiling, .buttons = choices.buttons}};
    book_hand->Gives_Way = {grid_hint(world, choices)};

    c->Next_Btn = kit::next_to(world, {.canvas = room.canvas, .y = 90, .scene = scene::Vegetable_Cutting});

    // Coin bubbles float up past the stove while the child starts cooking.
    effects::add_coin_bubbles(world);
}

}  // namespace game::scenes
