// "7_Sauce_Making": a frying pan on a stove top. The child turns the knob, carries the oil bottle
// onto the pan and tilts or taps it, tips in the cut onion and the cut tomato from their plates,
// shakes in salt, pours soy sauce the way the oil went, and stirs until the sauce forms. The Next
// button goes on to the sauce on the pasta. The scene is a table of its utensils handed to the
// kitchen kit, and its own pieces: the stove, the pan and what forms in it.
#include <string>
#include <vector>

#include "game/core/scene_builders.h"
#include "game/core/scene_names.h"
#include "game/effects/coin_bubbles.h"
#include "game/interaction/kit_pour_in.h"
#include "game/interaction/kit_station.h"
#include "game/interaction/kit_stirring_spoon.h"
#include "game/interaction/kit_stove.h"
#include "game/interaction/kit_tipping_plate.h"
#include "game/interaction/kitchen_kit.h"
#include "game/kitchens/sauce/bottles.h"
#include "game/kitchens/sauce/controller.h"
#include "game/kitchens/sauce/receivers.h"

namespace game::scenes {

namespace {

using K = Sacuce_Making_Main;
using Drag = Drag_Item_Sauce_Making;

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
// in to its local origin. Its hand takes it by its middle, where a finger surely takes it, and
// glides to the pan.
constexpr float kWaitX = 3.7f;
constexpr float kCounterTop = -1.0f;
constexpr float kItemZ = -1;
constexpr Vec3 kOffScreen{10, 0, 0};
constexpr Vec3 kHandTo{-0.6f, 0.9f, -3};
// The tilt-the-device card, on the wall left of a bottle parked over the pan.
constexpr Vec3 kTiltCard{-1.85f, 1.7f, 0};
// A plate and its load on the counter, smaller than the plate's picture.
constexpr float kPlateScale = 0.7f;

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

// clang-format off
// The two bottles poured over the pan by a tilt or a tap: the oil stands on the counter as the
// scene opens (untouchable until the stove burns), the soy sauce comes after the salt.
const std::vector<kit::StationDef<K>> kBottles{
    {.group = "Oil_Main", .on_counter = true, .hand = "Oil_Hand", .hand_field = &K::Oil_Hand, .hand_shown = false,
     .item = {.name = "Oil_Coll", .sprite = "oil_bottle", .at = waiting(1.15f), .box = {0.9f, 2.3f, 4}, .touchable = false, .tag = "coll_item"},
     .item_field = &K::oil_coll, .park_x = kParkX, .park_y = kParkY,
     .pour = {.name = "Oil_Particle", .particle = "particle_oil", .mouth = kMouth, .stream = "stream_oil"}, .pour_field = &K::Oil_Particle,
     .layer = {.name = "Oil_in_Pan", .sprite = "layer_oil", .at = in_pan(), .order = kOil}, .layer_field = &K::Oil_in_Pan},
    {.group = "Soya_Main", .hand = "Hand_Soya", .hand_shown = false, .prompt = "vo_add_soy_sauce",
     .item = {.name = "Soya_Bottle_Coll", .sprite = "soy_sauce_bottle", .at = waiting(1.1f), .box = {0.9f, 2.2f, 4}, .tag = "coll_item"},
     .item_field = &K::Soya_coll, .park_x = kParkX, .park_y = kParkY,
     .pour = {.name = "Soya_Particle", .particle = "particle_drop", .mouth = kMouth, .stream = "stream_soy", .color = {0.42f, 0.2f, 0.1f, 1}},
     .pour_field = &K::Soya_Particle,
     .layer = {.name = "Soya_in_Pan", .sprite = "layer_soy", .at = in_pan(0.1f, 0.05f), .order = kSoy}, .layer_field = &K::Soya_in_Pan},
};

// A plate of cut vegetables: the plate with its load, the tipping over the pan, what it leaves.
struct Plate {
    const char* group{};
    const char* hand{};
    const char* prompt{};
    const char* item{};
    const char* vegetable_sprite{};
    float vegetable_scale{};
    const char* in_pan_name{};
    const char* in_pan_sprite{};
    Vec3 in_pan_at{};
};
const std::vector<Plate> kPlates{
    {.group = "Onion_Plate", .hand = "Hand_Plate", .prompt = "vo_add_the_onion", .item = "Onion_Plate_Coll",
     .vegetable_sprite = "onion_sliced", .vegetable_scale = 0.55f,
     .in_pan_name = "Onion_In_Pan", .in_pan_sprite = "pan_onion", .in_pan_at = in_pan(-0.2f, 0.04f)},
    {.group = "Tomato_Plate", .hand = "Hand_Tomato_Plate", .prompt = "vo_add_the_tomato", .item = "Tomato_Plate_Coll",
     .vegetable_sprite = "tomato_sliced", .vegetable_scale = 0.75f,
     .in_pan_name = "Tomato_In_Pan", .in_pan_sprite = "pan_tomato", .in_pan_at = in_pan(0.25f, 0.06f)},
};
constexpr Vec3 kPlateWaits = waiting(0.45f);
// The plate tipping its load into the pan from above its right side.
const kit::TippingPlateDef kTip{.plate = "Tipping_Plate", .plate_at = {0.4f, 1.2f, 0}, .plate_scale = kPlateScale,
                                .load_rides = true, .load_at = {0, 0.45f, 0}, .load_tipped = {0, 0.45f, 0}, .load_lands = {0, -0.9f, 0},
                                .angle = 55, .turned = 0.35f, .slid = 0.7f, .load_gone = 0.6f, .seconds = 0.95f};
// The spoon stirs on and on over the pan, across and back in 1.4 s.
const kit::StirringDef kStir{.at = in_pan(0, 1.0f), .order = kStirring, .sway = 0.6f, .turn = 18, .stroke = 0.7f};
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

// The pan, with everything that goes into it under one group the sauce takes the place of.
// Returns that group.
Ref<GameObject> pan(World& world, K& c) {
    sprite(world, "Frying_Pan", "frying_pan", kPan, kPanOrder);
    sprite(world, "Frying_Pan_Front", "frying_pan_front", kPan, layers::Bowl_Front);
    kit::place(world, {.name = kPlace, .at = kPanPlace, .size = {3.2f, 2.6f, 4}});
    Ref<GameObject> items = common::group(world, "Item_In_Pan", {0, 0, 0});
    c.Smoke_Particle = kit::steam(world, {.name = "Smoke_Particle", .at = in_pan(0, 0.4f), .width = kPanWidth});
    c.Oil_Particle_Bubble =
        kit::bubbles(world, {.name = "Oil_Particle_Bubble", .at = in_pan(), .width = kPanWidth, .order = kBubbles, .clip = "pan_sizzle"});
    c.Salt_Layer_In_Pan = salt_grains(world, items);
    return items;
}

// The salt, shaken in place over the pan; it brings the soy sauce (`next`, with its hand).
struct Waiting {
    Ref<GameObject> group, hand;
};
Waiting salt(World& world, Ref<K> c, const kit::Counter& counter, Waiting next) {
    Ref<GameObject> group = common::group(world, "Salt_Main", kOffScreen);
    Vec3 at = waiting(0.8f);
    Ref<GameObject> hand =
        kit::waiting_hand(world, counter, {.name = "Hand_Salt", .group = group, .item_at = at, .prompt = "vo_add_salt"});
    // clang-format off
    auto shake = kit::bottle<Drag, Salt_Bottle_Coll_Sauce_Make>(world, {.name = "Salt_Bottle_Sauce", .at = at, .box = {0.9f, 1.6f, 4},
        .group = group, .hand = hand, .place = kPlace, .sound_clip = "pour_powder",
        .anim = {.name = "Salt_Pour_Anim", .bottle_sprite = "salt_bottle", .bottle_at = {kPan.x + 0.9f, 1.1f, 0}, .angle = 120,
                 .pour = {.particle = "particle_salt", .mouth = {kPan.x + 0.45f, 0.72f, 0}},
                 .layer = {.sprite = "layer_salt", .at = in_pan(0, 0.02f), .order = kSaltLayer}, .parent = counter.contents},
        .next_group = next.group, .next_hand = next.hand, .tag = "coll_item"});
    // clang-format on
    shake->Controller = c;
    return {group, hand};
}

// The plates: the onion comes once the oil sizzles and brings the tomato, which brings the salt.
void plates(World& world, K& c, const kit::Counter& counter, Waiting salt) {
    std::vector<Ref<GameObject>> groups, hands;
    std::vector<Ref<Coll_Plate_Sauce_Making>> tips;
    for (const Plate& p : kPlates) {
        Ref<GameObject> group = common::group(world, p.group, kOffScreen);
        Ref<GameObject> hand =
            kit::waiting_hand(world, counter, {.name = p.hand, .group = group, .item_at = kPlateWaits, .prompt = p.prompt});
        Ref<GameObject> item =
            kit::carried<Drag>(world, {.name = p.item, .at = kPlateWaits, .box = {2.2f, 1.3f, 4}, .parent = group, .hand = hand, .tag = "coll_item"});
        sprite(world, "Plate", "plate", {0, -0.15f, 0}, layers::Item - 1, item)->transform().set_local_scale({kPlateScale, kPlateScale, 1});
        sprite(world, "Load", p.vegetable_sprite, {0, 0.15f, 0}, layers::Item, item)
            ->transform()
            .set_local_scale({p.vegetable_scale, p.vegetable_scale, 1});
        groups.push_back(group);
        hands.push_back(hand);
        tips.push_back(kit::plate_receives<Coll_Plate_Sauce_Making>(item, kPlace, hand));
    }
    c.Onion_Plate = groups[0];
    c.Hand_Plate = hands[0];
    groups.push_back(salt.group);
    hands.push_back(salt.hand);
    for (std::size_t i = 0; i < kPlates.size(); ++i) {
        const Plate& p = kPlates[i];
        kit::TippingPlateDef tip = kTip;
        tip.name = std::string(p.group) + "_Anim";
        tip.parent = counter.contents;
        tip.load_sprite = p.vegetable_sprite;
        tip.load_scale = p.vegetable_scale;
        tips[i]->Anim_Plate = kit::tipping_plate(world, tip);
        tips[i]->Active_Ing_In_Pan = sprite(world, p.in_pan_name, p.in_pan_sprite, p.in_pan_at, kVegetables + int(i), counter.contents);
        tips[i]->Active_Ing_In_Pan->set_active(false);
        tips[i]->Next_Item = groups[i + 1];
        tips[i]->Next_Indi = hands[i + 1];
    }
}

// The sauce the stirring makes: forming, then done.
void sauce(World& world, Coll_Spoon_Sauce& stir) {
    stir.Anim_Souce_in_Pane = sprite(world, "Anim_Souce_in_Pane", "pan_sauce", in_pan(), kSauce);
    common::animator(stir.Anim_Souce_in_Pane, kit::once_clip("forming", 5,
                                                             {track(AnimProperty::LocalScaleX, {{0, 0.4f}, {5, 1}}),
                                                              track(AnimProperty::LocalScaleY, {{0, 0.2f}, {5, 1}}),
                                                              track(AnimProperty::ColorA, {{0, 0.2f}, {3, 1}})}));
    stir.Anim_Souce_in_Pane->set_active(false);

    stir.Anim_Sauce_2 = sprite(world, "Anim_Sauce_2", "pan_sauce_done", in_pan(), kSauce + 1);
    common::animator(stir.Anim_Sauce_2, common::looping_clip("simmer", 1.6f,
                                                             {track(AnimProperty::LocalScaleY, {{0, 1}, {0.8f, 1.05f}, {1.6f, 1}})}));
    kit::prompt(world, {.name = "vo_yummy", .clip = "vo_yummy", .parent = stir.Anim_Sauce_2, .on_show = true});
    stir.Anim_Sauce_2->set_active(false);
}

}  // namespace

void build_Sauce_Making(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg"});
    auto c = world.create("Sacuce_Making_Main")->add_component<Sacuce_Making_Main>();

    // The stove: its knob lights it and brings the oil.
    kit::stove_for(world, c, kStove);
    Ref<GameObject> sounds = common::group(world, "Sounds", {0, 0, 0});
    c->oil_s = common::sound(world, {.name = "oil_s", .clip = "pour_liquid", .parent = sounds, .loop = true});
    c->Add_Oil_Vo = kit::prompt(world, {.name = "Add_Oil_Vo", .clip = "vo_add_oil", .parent = sounds});

    Ref<GameObject> items = pan(world, *c);
    c->till_indication = kit::tilt_card(world, {.at = kTiltCard, .prompt = "vo_tilt_to_pour"});
    const kit::Counter counter{.place = kPlace, .off_screen = kOffScreen, .hand_from = {kWaitX, 0, kHandTo.z}, .hand_to = kHandTo,
                               .tilt_card = c->till_indication, .contents = items};
    std::vector<Ref<GameObject>> bottle_hands =
        kit::stations<Drag, Coll_Oil_Bottle_Sauce_Making, Till_Script_Sauce_Making>(world, c.get(), counter, kBottles);

    // The spoon, which comes once the soy sauce is in; it stirs the sauce together.
    auto spoon = kit::spoon<Drag, Coll_Spoon_Sauce>(world, counter,
                                                    {.name = "Spoon_Sauce", .at = waiting(0.3f), .box = {1.6f, 1.6f, 4}, .stirring = kStir});
    c->Spoon_Main = spoon.group;
    c->Hand_Spoon = spoon.hand;
    Waiting soya{world.find("Soya_Main"), bottle_hands[1]};
    plates(world, *c, counter, salt(world, c, counter, soya));

    // Stirring: the sauce forms, and the Next button comes in.
    sauce(world, *spoon.receiver);
    spoon.receiver->Item_In_Pan = items;
    spoon.receiver->Next_Btn = kit::next_to(world, {.canvas = room.canvas, .scene = scene::Sauce_On_Pasta});
    spoon.receiver->Controller = c;

    // Coin bubbles float up past the stove while the child starts cooking.
    effects::add_coin_bubbles(world);
}

}  // namespace game::scenes
