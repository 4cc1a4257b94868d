// "7_Sauce_Making": a frying pan on a stove top. The child turns the knob, carries the oil bottle
// onto the pan and tilts or taps it, tips in the cut onion and the cut tomato from their plates,
// shakes in salt, pours soy sauce the way the oil went, and stirs until the sauce forms. The Next
// button goes on to the sauce on the pasta. The scene is a table of its utensils handed to the
// kitchen kit, and its own pieces: the stove, the pan and what forms in it.
#include <string>
#include <vector>

#include "game/core/next_btn_pasta.h"
#include "game/core/scene_names.h"
#include "game/effects/coin_bubbles.h"
#include "game/kitchens/sauce/bottles.h"
#include "game/interaction/kit_stove.h"
#include "game/interaction/kit_station.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/kit_pour_in.h"
#include "game/interaction/kit_sounds.h"
#include "game/interaction/pour_in_place.h"
#include "game/interaction/snap_and_tilt.h"
#include "game/interaction/tilt_to_pour.h"
#include "game/kitchens/sauce/controller.h"
#include "game/kitchens/sauce/receivers.h"
#include "game/core/scene_builders.h"

namespace game::scenes {

namespace {

using K = Sacuce_Making_Main;
using Object = Ref<GameObject> K::*;

// --- layout (world units) ---
// The stove top stands on the counter left of the middle, the pan on it.
constexpr Vec3 kStove{-0.9f, -1.45f, 6};
constexpr Vec3 kPan{-0.9f, -0.35f, 5};
// Everything in the pan lies just under its rim.
constexpr float kInPanY = -0.2f;
constexpr float kPanWidth = 2.5f;
// Where a carried thing must arrive: the air over the pan. The drop targets and the autoplayer
// know it by this name.
constexpr const char* kPlace = "Pan_Place";
constexpr Vec3 kPanPlace{-0.9f, 0.6f, 0};
// The bottles park high over the pan's right side, so that their streams reach down into it.
constexpr float kParkX = 0.42f, kParkY = 1.7f;
constexpr Vec3 kMouth{-0.68f, 1.5f, 0};
// Each utensil waits on the counter on the right; one still to come waits off screen and slides
// in to its local origin.
constexpr float kWaitX = 3.7f;
constexpr float kCounterTop = -1.0f;
constexpr float kItemZ = -1;
constexpr Vec3 kOffScreen{10, 0, 0};
// The spoon rests lying on the counter (its drag stands it up while it is held).
constexpr float kSpoonRest = -90;

// Drawing orders: the hob, its flame, then the pan, what is in it, and its front wall.
constexpr int kPanOrder = layers::Bowl + 2;
constexpr int kOil = layers::Bowl_Layer;
constexpr int kSaltLayer = layers::Bowl_Layer + 1;
constexpr int kVegetables = layers::Bowl_Layer + 2;
constexpr int kSaltGrains = layers::Bowl_Layer + 4;
constexpr int kSoy = layers::Bowl_Layer + 5;
constexpr int kSauce = layers::Bowl_Layer + 8;
constexpr int kBubbles = layers::Bowl_Layer + 10;
constexpr int kStirring = layers::Bowl_Layer + 12;

constexpr Vec3 waiting(float lift) { return {kWaitX, kCounterTop + lift, kItemZ}; }
constexpr Vec3 in_pan(float dx = 0, float dy = 0) { return {kPan.x + dx, kInPanY + dy, 0}; }
// A hand gliding from the waiting utensil to the pan: it takes the utensil by its middle, where
// a finger surely takes it (a plate lies lower on the counter than a bottle stands).
kit::HintDef glide(std::string name, Ref<GameObject> parent, float waits_at_y) {
    return {.name = std::move(name), .parent = parent, .at = {kWaitX, waits_at_y, -3}, .to = {-0.6f, 0.9f, -3}};
}

// A utensil of the scene: its group (waiting on the counter or off screen), its hand with the
// prompt the hand brings, and the carried item.
struct Utensil {
    const char* group{};
    bool on_counter = false;
    const char* hand{};
    const char* prompt{};
    kit::CarriedDef item{};
};
struct Placed {
    Ref<GameObject> group, hand, item;
};

Placed utensil(World& world, Utensil u) {
    Placed p;
    p.group = common::group(world, u.group, u.on_counter ? Vec3{} : kOffScreen);
    p.hand = kit::hint(world, glide(u.hand, p.group, u.item.at.y));
    if (u.prompt) kit::prompt(world, {.name = u.prompt, .clip = u.prompt, .parent = p.hand, .on_show = true});
    u.item.parent = p.group;
    u.item.hand = p.hand;
    p.item = kit::carried<Drag_Item_Sauce_Making>(world, u.item);
    return p;
}

// A plate of cut vegetables: the plate with its load, the tipping over the pan, what it leaves.
struct Plate {
    Utensil utensil{};
    const char* vegetable_sprite{};
    float vegetable_scale{};
    const char* in_pan_name{};
    const char* in_pan_sprite{};
    Vec3 in_pan_at{};
};

// clang-format off
const std::vector<Plate> kPlates{
    {.utensil = {.group = "Onion_Plate", .hand = "Hand_Plate", .prompt = "vo_add_the_onion",
                 .item = {.name = "Onion_Plate_Coll", .at = waiting(0.45f), .box = {2.2f, 1.3f, 4}, .tag = "coll_item"}},
     .vegetable_sprite = "onion_sliced", .vegetable_scale = 0.55f,
     .in_pan_name = "Onion_In_Pan", .in_pan_sprite = "pan_onion", .in_pan_at = in_pan(-0.2f, 0.04f)},
    {.utensil = {.group = "Tomato_Plate", .hand = "Hand_Tomato_Plate", .prompt = "vo_add_the_tomato",
                 .item = {.name = "Tomato_Plate_Coll", .at = waiting(0.45f), .box = {2.2f, 1.3f, 4}, .tag = "coll_item"}},
     .vegetable_sprite = "tomato_sliced", .vegetable_scale = 0.75f,
     .in_pan_name = "Tomato_In_Pan", .in_pan_sprite = "pan_tomato", .in_pan_at = in_pan(0.25f, 0.06f)},
};
const Utensil kSalt{.group = "Salt_Main", .hand = "Hand_Salt", .prompt = "vo_add_salt",
                    .item = {.name = "Salt_Bottle_Sauce", .sprite = "salt_bottle", .at = waiting(0.8f), .box = {0.9f, 1.6f, 4}, .tag = "coll_item"}};
// The two bottles poured over the pan: where their streams fall from, and what they leave.
struct Bottle {
    Utensil utensil{};
    Object item_field{};
    kit::PourDef stream{};
    Object stream_field{};
    kit::LayerDef layer{};
    Object layer_field{};
};
const std::vector<Bottle> kBottles{
    {.utensil = {.group = "Oil_Main", .on_counter = true, .hand = "Oil_Hand",
                 .item = {.name = "Oil_Coll", .sprite = "oil_bottle", .at = waiting(1.15f), .box = {0.9f, 2.3f, 4}, .touchable = false, .tag = "coll_item"}},
     .item_field = &K::oil_coll,
     .stream = {.name = "Oil_Particle", .particle = "particle_oil", .mouth = kMouth, .stream = "stream_oil"}, .stream_field = &K::Oil_Particle,
     .layer = {.name = "Oil_in_Pan", .sprite = "layer_oil", .at = in_pan(), .order = kOil}, .layer_field = &K::Oil_in_Pan},
    {.utensil = {.group = "Soya_Main", .hand = "Hand_Soya", .prompt = "vo_add_soy_sauce",
                 .item = {.name = "Soya_Bottle_Coll", .sprite = "soy_sauce_bottle", .at = waiting(1.1f), .box = {0.9f, 2.2f, 4}, .tag = "coll_item"}},
     .item_field = &K::Soya_coll,
     .stream = {.name = "Soya_Particle", .particle = "particle_drop", .mouth = kMouth, .stream = "stream_soy", .color = {0.42f, 0.2f, 0.1f, 1}},
     .stream_field = &K::Soya_Particle,
     .layer = {.name = "Soya_in_Pan", .sprite = "layer_soy", .at = in_pan(0.1f, 0.05f), .order = kSoy}, .layer_field = &K::Soya_in_Pan},
};
// clang-format on

// The salt grains lying on the vegetables: they fall in with the pour ("1st_anim") and melt
// into the pan once the bottle has gone ("2nd_anim").
Ref<GameObject> salt_grains(World& world, Ref<GameObject> parent) {
    Ref<GameObject> grains = sprite(world, "Salt_Layer_In_Pan", "pan_salt_grains", in_pan(0, 0.08f), kSaltGrains, parent);
    auto animator = grains->add_component<engine::Animator>();
    animator->states = {
        {"Waiting", kit::once_clip("waiting", 0.1f, {track(AnimProperty::ColorA, {{0, 0}})})},
        {"Falling", kit::once_clip("falling", 2.4f,
                                   {track(AnimProperty::ColorA, {{0, 0}, {0.6f, 1}}),
                                    track(AnimProperty::LocalPositionY, {{0, in_pan().y + 0.5f}, {1.6f, in_pan().y + 0.08f}})})},
        {"Melting", kit::once_clip("melting", 2, {track(AnimProperty::ColorA, {{0, 1}, {2, 0.3f}})})},
    };
    animator->transitions = {{"", "1st_anim", "Falling"}, {"", "2nd_anim", "Melting"}};
    grains->set_active(false);
    return grains;
}

// A plate tipping its load into the pan from above its right side.
Ref<GameObject> tipping_plate(World& world, const Plate& p, Ref<GameObject> parent) {
    Ref<GameObject> anim = common::group(world, std::string(p.utensil.group) + "_Anim", {0, 0, 0}, parent);
    Ref<GameObject> plate = sprite(world, "Tipping_Plate", "plate", {0.4f, 1.2f, 0}, layers::Item_Held, anim);
    plate->transform().set_local_scale({0.7f, 0.7f, 1});
    Ref<GameObject> load = sprite(world, "Load", p.vegetable_sprite, {0, 0.45f, 0}, layers::Item_Held + 1, plate);
    load->transform().set_local_scale({p.vegetable_scale / 0.7f, p.vegetable_scale / 0.7f, 1});
    common::animator(anim, kit::once_clip("tip", 1,
                                          {track(AnimProperty::LocalEulerZ, {{0, 0}, {0.35f, 55}, {0.8f, 55}}, "Tipping_Plate"),
                                           track(AnimProperty::LocalPositionY, {{0, 0.45f}, {0.35f, 0.45f}, {0.7f, -0.9f}},
                                                 "Tipping_Plate/Load"),
                                           track(AnimProperty::Active, {{0, 1}, {0.6f, 0}}, "Tipping_Plate/Load"),
                                           track(AnimProperty::Active, {{0, 1}, {0.95f, 0}}, "Tipping_Plate")}));
    anim->set_active(false);
    return anim;
}

// The stirring and the sauce it makes.
struct Stirring {
    Ref<GameObject> spoon, forming, done;
};
Stirring stirring(World& world) {
    Stirring s;
    s.spoon = sprite(world, "Anim_Spoon", "wooden_spoon", in_pan(0, 1.0f), kStirring);
    common::animator(s.spoon, common::looping_clip(
                                  "stir", 1.4f,
                                  {track(AnimProperty::LocalPositionX, {{0, kPan.x - 0.6f}, {0.7f, kPan.x + 0.6f}, {1.4f, kPan.x - 0.6f}}),
                                   track(AnimProperty::LocalEulerZ, {{0, 18}, {0.7f, -18}, {1.4f, 18}})}));
    s.spoon->set_active(false);

    s.forming = sprite(world, "Anim_Souce_in_Pane", "pan_sauce", in_pan(), kSauce);
    common::animator(s.forming, kit::once_clip("forming", 5,
                                               {track(AnimProperty::LocalScaleX, {{0, 0.4f}, {5, 1}}),
                                                track(AnimProperty::LocalScaleY, {{0, 0.2f}, {5, 1}}),
                                                track(AnimProperty::ColorA, {{0, 0.2f}, {3, 1}})}));
    s.forming->set_active(false);

    s.done = sprite(world, "Anim_Sauce_2", "pan_sauce_done", in_pan(), kSauce + 1);
    common::animator(s.done, common::looping_clip("simmer", 1.6f,
                                                  {track(AnimProperty::LocalScaleY, {{0, 1}, {0.8f, 1.05f}, {1.6f, 1}})}));
    kit::prompt(world, {.name = "vo_yummy", .clip = "vo_yummy", .parent = s.done, .on_show = true});
    s.done->set_active(false);
    return s;
}

}  // namespace

void build_Sauce_Making(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg"});
    auto c = world.create("Sacuce_Making_Main")->add_component<Sacuce_Making_Main>();
    Ref<K> ctl = c;

    // The stove: its knob lights it and brings the oil.
    kit::stove_for(world, ctl, kStove);
    Ref<GameObject> sounds = common::group(world, "Sounds", {0, 0, 0});
    c->oil_s = common::sound(world, "oil_s", "pour_liquid", false, true, sounds);
    c->Add_Oil_Vo = kit::prompt(world, {.name = "Add_Oil_Vo", .clip = "vo_add_oil", .parent = sounds});

    // The pan, with everything that goes into it under one group the sauce takes the place of.
    sprite(world, "Frying_Pan", "frying_pan", kPan, kPanOrder);
    sprite(world, "Frying_Pan_Front", "frying_pan_front", kPan, layers::Bowl_Front);
    kit::place(world, {.name = kPlace, .at = kPanPlace, .size = {3.2f, 2.6f, 4}});
    Ref<GameObject> items = common::group(world, "Item_In_Pan", {0, 0, 0});
    c->Smoke_Particle = kit::steam(world, {.name = "Smoke_Particle", .at = in_pan(0, 0.4f), .width = kPanWidth});
    c->Oil_Particle_Bubble =
        kit::bubbles(world, {.name = "Oil_Particle_Bubble", .at = in_pan(), .width = kPanWidth, .order = kBubbles, .clip = "pan_sizzle"});
    c->Salt_Layer_In_Pan = salt_grains(world, items);

    // The tilt-the-device card, on the wall left of a bottle parked over the pan, shown while it
    // waits.
    c->till_indication = kit::tilt_card(world, {.at = {-1.85f, 1.7f, 0}});
    c->till_indication->set_active(true);
    kit::prompt(world, {.name = "vo_tilt_to_pour", .clip = "vo_tilt_to_pour", .parent = c->till_indication, .on_show = true});
    c->till_indication->set_active(false);

    // The bottles, poured over the pan by a tilt or a tap.
    std::vector<Placed> bottles;
    for (const Bottle& b : kBottles) {
        Placed p = utensil(world, b.utensil);
        kit::parks<Coll_Oil_Bottle_Sauce_Making, Till_Script_Sauce_Making>(
            p.item, {.place = kPlace, .hand = p.hand, .till_indication = c->till_indication, .x = kParkX, .y = kParkY});
        c.get().*b.item_field = p.item;
        c.get().*b.stream_field = kit::pour(world, b.stream);
        kit::LayerDef layer = b.layer;
        layer.parent = items;
        c.get().*b.layer_field = kit::layer(world, layer);
        bottles.push_back(p);
    }
    c->Oil_Hand = bottles[0].hand;
    c->Oil_Hand->set_active(false);
    Placed soya = bottles[1];

    // The spoon, which comes once the soy sauce is in.
    Placed spoon = utensil(world, {.group = "Spoon_Main", .hand = "Hand_Spoon", .prompt = "vo_stir_it",
                                   .item = {.name = "Spoon_Sauce", .sprite = "wooden_spoon", .at = waiting(0.3f),
                                            .box = {1.6f, 1.6f, 4}, .tag = "spoon_mix"}});
    spoon.item->transform().set_local_euler({0, 0, kSpoonRest});
    c->Spoon_Main = spoon.group;
    c->Hand_Spoon = spoon.hand;

    // The salt, shaken in place over the pan; it brings the soy sauce.
    Placed salt = utensil(world, kSalt);
    auto shake = salt.item->add_component<Salt_Bottle_Coll_Sauce_Make>();
    shake->Game_Object = salt.item->name;
    shake->Col_Game_Object = kPlace;
    shake->Controller = c;
    shake->Active_Anim = kit::pour_anim(world, {.name = "Salt_Pour_Anim", .bottle_sprite = "salt_bottle",
                                                 .bottle_at = {kPan.x + 0.9f, 1.1f, 0}, .angle = 120,
                                                 .pour = {.particle = "particle_salt", .mouth = {kPan.x + 0.45f, 0.72f, 0}},
                                                 .layer = {.sprite = "layer_salt", .at = in_pan(0, 0.02f), .order = kSaltLayer},
                                                 .parent = items});
    shake->Current_Indication = salt.hand;
    shake->Next_item = soya.group;
    shake->Next_Indication = soya.hand;
    shake->Sound_S = common::group(world, "Salt_Sound", {0, 0, 0}, salt.group);
    common::sound(world, "Salt_Pour", "pour_powder", true, false, shake->Sound_S);
    shake->Sound_S->set_active(false);

    // The plates: the onion comes once the oil sizzles and brings the tomato, which brings the salt.
    std::vector<Placed> plates;
    for (const Plate& p : kPlates) {
        Placed placed = utensil(world, p.utensil);
        Ref<GameObject> dish = sprite(world, "Plate", "plate", {0, -0.15f, 0}, layers::Item - 1, placed.item);
        dish->transform().set_local_scale({0.7f, 0.7f, 1});
        sprite(world, "Load", p.vegetable_sprite, {0, 0.15f, 0}, layers::Item, placed.item)
            ->transform()
            .set_local_scale({p.vegetable_scale, p.vegetable_scale, 1});
        placed.hand->set_active(false);
        plates.push_back(placed);
    }
    c->Onion_Plate = plates[0].group;
    c->Hand_Plate = plates[0].hand;
    for (std::size_t i = 0; i < kPlates.size(); ++i) {
        auto tip = plates[i].item->add_component<Coll_Plate_Sauce_Making>();
        tip->Game_Object = plates[i].item->name;
        tip->Col_Game_Object = kPlace;
        tip->Hand_Plate = plates[i].hand;
        tip->Anim_Plate = tipping_plate(world, kPlates[i], items);
        tip->Active_Ing_In_Pan =
            sprite(world, kPlates[i].in_pan_name, kPlates[i].in_pan_sprite, kPlates[i].in_pan_at, kVegetables + int(i), items);
        tip->Active_Ing_In_Pan->set_active(false);
        bool last = i + 1 == kPlates.size();
        tip->Next_Item = last ? salt.group : plates[i + 1].group;
        tip->Next_Indi = last ? salt.hand : plates[i + 1].hand;
    }
    for (Ref<GameObject> hand : {salt.hand, soya.hand, spoon.hand}) hand->set_active(false);

    // Stirring: the sauce forms, and the Next button comes in.
    Stirring s = stirring(world);
    auto next = kit::next_to(world, {.canvas = room.canvas, .scene = scene::Sauce_On_Pasta});
    auto stir = spoon.item->add_component<Coll_Spoon_Sauce>();
    stir->Game_Object = spoon.item->name;
    stir->Col_Game_Object = kPlace;
    stir->Anim_Spoon = s.spoon;
    stir->Hand = spoon.hand;
    stir->Item_In_Pan = items;
    stir->Anim_Souce_in_Pane = s.forming;
    stir->Anim_Sauce_2 = s.done;
    stir->Next_Btn = next;
    stir->Controller = c;

    // Coin bubbles float up past the stove while the child starts cooking.
    effects::add_coin_bubbles(world);
}

}  // namespace game::scenes
