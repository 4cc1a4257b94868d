// "2_Pasta_Making_Ingrediants": the first kitchen. A mixing bowl on the counter; ingredients come
// in one by one on the right, are carried onto the bowl and poured by tilting or tapping: peanuts,
// butter, salt, oil, milk, sugar, flour, baking soda, grain flour, three eggs, then a jug of water
// and the beater twice. The Next button goes on to rolling (or to the noodle machine for shape 6).
// The scene is the table of its stations and its sounds handed to the kitchen kit, and the few
// lines that are its own: where things stand, and the batter of its two mixing passes.
#include <string>
#include <tuple>
#include <vector>

#include "game/interaction/kitchen_kit.h"
#include "game/kitchens/ingredients/eggs.h"
#include "game/kitchens/ingredients/machine.h"
#include "game/interaction/kit_pour_in.h"
#include "game/interaction/kit_sounds.h"
#include "game/interaction/kit_station.h"
#include "game/kitchens/ingredients/beater_coll_making_2.h"
#include "game/kitchens/ingredients/bottle_coll.h"
#include "game/kitchens/ingredients/collider_script_butter_donut_making_2_kx.h"
#include "game/kitchens/ingredients/collider_script_donut_making_2_kx.h"
#include "game/kitchens/ingredients/collider_script_egg_donut_making_2_kx.h"
#include "game/kitchens/ingredients/controller.h"
#include "game/kitchens/ingredients/drags.h"
#include "game/kitchens/ingredients/jug_and_tilt.h"
#include "game/kitchens/ingredients/mixture_in_bowl_anim_script.h"
#include "game/core/scene_builders.h"

namespace game::scenes {

namespace {

using K = Donut_Making_2_Main_KX;
using Drag = Drag_Item_Donut_Making_2_KX;

// --- layout (world units) ---
// The bowl stands on the counter left of the middle, where the beater's bounds reach.
constexpr Vec3 kBowl{-0.9f, -1.25f, 5};
// Where a carried item must arrive to be poured, the air above the bowl, and the inside of the
// bowl where the whisk mixes. The drop targets and the autoplayer know them by these names.
constexpr const char* kPlace = "Bowl_Place";
constexpr Vec3 kBowlPlace{-0.9f, 0.6f, 0};
// Bowl contents sit 0.4 above the bowl's pivot.
constexpr float kLayerY = -0.85f;
// Each ingredient waits standing on the counter on the right, inside the view of a 4:3 tablet too;
// carried things lie nearer the camera than the places they are carried to.
constexpr float kWaitX = 3.7f;
constexpr float kCounterTop = -1.0f;
constexpr float kItemZ = -1;
// The egg's crack button, right of the egg held over the bowl.
constexpr Vec3 kCrackAt{kBowlPlace.x + 2.4f, kBowlPlace.y + 0.3f, 0};
// How long the beater must mix in the bowl in each pass (seconds of held mixing).
constexpr float kMixSeconds = 5.0f;
// The mixing bar: top right, below the recipe book's bar and clear of the tilt card, at 0.6 size.
constexpr Vec3 kBar{3.0f, 2.2f, 0};

constexpr Vec3 waiting(float lift) { return {kWaitX, kCounterTop + lift, kItemZ}; }
constexpr Vec3 bowl_at(float dx, float dy) { return {kBowlPlace.x + dx, kLayerY + dy, 0}; }

// clang-format off
// The containers that park over the bowl and wait for a tilt or a tap, in the order they come.
const std::vector<kit::StationDef<K>> kStations{
    {.group = "Peanut_Bottle_Main", .group_field = &K::Peanut_Bottle_Main, .on_counter = true, .hand = "Hand_Peanut",
     .item = {.name = "Peanut_Bottle_Coll", .sprite = "peanut_bottle_empty", .at = waiting(0.9f), .box = {1.2f, 1.8f, 4}},
     .item_field = &K::Peanut_Bottle_Coll,
     // A little narrower than the jar, so no peanut pokes through its glass walls.
     .content = {.name = "Peanut_In_Bottle", .sprite = "peanut_pile", .order = layers::Item - 1}, .content_scale = {0.9f, 0.96f, 1},
     .content_field = &K::Peanut_In_Bottle,
     .park_x = 0.75f, .park_y = 1.5f, .tap_only = true,
     .pour = {.name = "Peanut_Particle", .particle = "particle_peanut", .mouth = {-1.3f, 1.0f, 0}}, .pour_field = &K::Peanut_Particle,
     .layer = {.name = "Peanut_In_Bowl", .sprite = "layer_peanut", .at = bowl_at(0.2f, 0.08f), .order = layers::Bowl_Layer + 0, .hidden = true},
     .layer_field = &K::Peanut_In_Bowl},
    {.group = "Milk_Main", .hand = "Hand_Milk", .hand_shown = false,
     .item = {.name = "milk_pack", .sprite = "milk_bottle", .at = waiting(1.1f), .box = {1.2f, 2.2f, 4}}, .item_field = &K::Milk_Pack,
     .park_x = 0.3f, .park_y = 1.0f,
     .pour = {.name = "Milk_Particle", .particle = "particle_milk", .mouth = {-0.7f, 0.9f, 0}, .stream = "stream_milk"}, .pour_field = &K::Milk_Particle,
     .layer = {.name = "Milk_in_Bowl", .sprite = "layer_milk", .at = bowl_at(0, -0.1f), .order = layers::Bowl_Layer + 4}, .layer_field = &K::Milk_in_Bowl},
    {.group = "Sugar_Main", .group_field = &K::Sugar_Main, .hand = "Hand_Sugar", .hand_field = &K::Hand_Sugar, .hand_shown = false,
     .item = {.name = "Sugar_coll", .sprite = "sugar_bag", .at = waiting(1.0f), .box = {1.6f, 2.0f, 4}, .touchable = false}, .item_field = &K::Sugar_Coll,
     .content = {.name = "Sugar_in_Pot", .sprite = "sugar_in_bag", .at = {0, 0.86f, 0}, .order = layers::Item + 1}, .content_field = &K::Sugar_in_Pot,
     .park_x = 0.4f, .park_y = 1.0f,
     .pour = {.name = "Sugar_Particle", .particle = "particle_sugar", .mouth = {-0.49f, 1.1f, 0}}, .pour_field = &K::Sugar_Particle,
     .layer = {.name = "Sugar_Layer_in_Blenbder", .sprite = "layer_sugar", .at = bowl_at(-0.2f, 0.02f), .order = layers::Bowl_Layer + 5},
     .layer_field = &K::Sugar_Layer_in_Blenbder},
    {.group = "Flour_Main", .group_field = &K::Flour_Main, .hand = "Hand_Flour", .hand_field = &K::Hand_Flour, .hand_shown = false,
     .item = {.name = "Flour_Spoon_Coll", .sprite = "flour_spoon_empty", .at = waiting(0.45f), .box = {2.6f, 0.9f, 4}}, .item_field = &K::Flour_Spoon,
     .content = {.name = "Flour_In_Spoon", .sprite = "flour_in_spoon", .order = layers::Item + 1}, .content_field = &K::Flour_In_Spoon,
     .park_x = 0.2f, .park_y = 0.5f, .tap_only = true,
     .pour = {.name = "Flour_Particle", .particle = "particle_flour", .mouth = {-0.8f, 0.4f, 0}}, .pour_field = &K::Flour_Particle,
     .layer = {.name = "Flour_Layer_In_bowl", .sprite = "layer_flour", .at = bowl_at(0.15f, 0.04f), .order = layers::Bowl_Layer + 6},
     .layer_field = &K::Flour_Layer_In_bowl},
    {.group = "Baking_Soda_Main", .group_field = &K::Baking_Soda_Main, .hand = "Hand_Baking_Soda",
     .item = {.name = "Baking_Soda_coll", .sprite = "baking_soda_box", .at = waiting(0.8f), .box = {1.2f, 1.6f, 4}}, .item_field = &K::Baking_Soda_Coll,
     .content = {.name = "Baking_Soda_In_Box", .sprite = "baking_soda_in_box", .at = {0, 0.57f, 0}, .order = layers::Item + 1},
     .content_field = &K::Baking_Soda_In_Box, .park_x = 0.3f, .park_y = 0.9f, .tap_only = true,
     .pour = {.name = "Baking_Soda_Particle", .particle = "particle_sugar", .mouth = {-0.39f, 0.95f, 0}}, .pour_field = &K::Baking_Soda_Particle,
     .layer = {.name = "Baking_Soda_In_Bowl", .sprite = "layer_soda", .at = bowl_at(-0.1f, 0.06f), .order = layers::Bowl_Layer + 7},
     .layer_field = &K::Baking_Soda_In_Bowl},
    {.group = "Flour_Box_Main", .group_field = &K::Flour_Box_Main, .hand = "Hand_Grain_Flour",
     .item = {.name = "Flour_Box_Coll", .sprite = "grain_flour_bag", .at = waiting(1.05f), .box = {1.7f, 2.1f, 4}, .touchable = false},
     .item_field = &K::Flour_Box_Coll, .park_x = 0.4f, .park_y = 1.0f,
     .pour = {.name = "Flour_Box_Particle", .particle = "particle_flour", .mouth = {-0.58f, 1.1f, 0}, .color = {0.8f, 0.62f, 0.4f, 1}},
     .pour_field = &K::Flour_Box_Particle,
     .layer = {.name = "Flour_Box_In_Bowl", .sprite = "layer_grain", .at = bowl_at(0.2f, 0.06f), .order = layers::Bowl_Layer + 8},
     .layer_field = &K::Flour_Box_In_Bowl},
};

// A jug of water, drawn full and then half-full, which pours at a tilt.
kit::StationDef<K> jug(kit::StationDef<K> row) {
    row.hand_shown = false;
    row.item.at = waiting(1.1f);
    row.item.box = {2.0f, 2.2f, 4};
    row.park_x = 0.3f;
    row.park_y = 1.2f;
    row.pour = {.name = row.pour.name, .particle = "particle_drop", .mouth = {-0.64f, 0.45f, 0}, .stream = "stream_water"};
    return row;
}
// The second jug comes when the first pass of mixing is over.
const std::vector<kit::StationDef<K>> kJugs{
    jug({.group = "Water_Main", .group_field = &K::Water_Main, .hand = "Hand_Water_Jug", .hand_field = &K::Hand_Water_Jug,
         .item = {.name = "jug_All_Items"}, .item_field = &K::Jug_coll,
         .pictures = {.full = "Water_Full_In_Jug", .full_sprite = "water_jug", .part = "Water_Half_In_Jug", .part_sprite = "water_jug_half"},
         .full_field = &K::Water_Full_In_Jug, .part_field = &K::Water_Half_In_Jug, .pour = {.name = "Water_Particle"}, .pour_field = &K::Water_Particle}),
    jug({.group = "Water_Main_2", .group_field = &K::Water_Main_2, .hand = "Hand_Water_Jug_2", .hand_field = &K::Hand_Water_Jug_2,
         .item = {.name = "jug_All_Items_2"}, .item_field = &K::Jug_coll_2,
         .pictures = {.full = "Water_Full_In_Jug_2", .full_sprite = "water_jug_2", .part = "Water_Half_In_Jug_2", .part_sprite = "water_jug_2_half"},
         .full_field = &K::Water_Full_In_Jug_2, .part_field = &K::Water_Half_In_Jug_2, .pour = {.name = "Water_Particle_2"}, .pour_field = &K::Water_Particle_2}),
};

const std::vector<kit::SoundRow<K>> kEffects{
    {"milk_s", "pour_liquid", &K::milk_s, true},     {"sugar_s", "pour_powder", &K::sugar_s, true},
    {"flour_s", "pour_powder", &K::flour_s, true},   {"baking_soda_s", "pour_powder", &K::baking_soda_s, true},
    {"egg_break_s", "egg_crack", &K::egg_break_s},   {"peanut_drop_s", "peanut_drop", &K::peanut_drop_s},
    {"beater_s", "beater_loop", &K::beater_s, true},
};
// The first ingredient is asked for as the scene opens; the bottles poured in place ask for what
// follows them: the oil after the salt, the milk after the oil.
const std::vector<kit::SoundRow<K>> kVoices{
    {"vo_add_sugar", "vo_add_sugar", &K::vo_add_sugar},           {"v_Add_flour", "vo_add_flour", &K::v_Add_flour},
    {"v_add_baking_soda", "vo_add_baking_soda", &K::v_add_baking_soda},
    {"v_add_Grain_flour", "vo_add_grain_flour", &K::v_add_Grain_flour},
    {"v_add_butter", "vo_add_butter", &K::v_add_butter},         {"v_add_salt", "vo_add_salt", &K::v_add_salt},
    {"v_add_egg", "vo_add_egg", &K::v_add_egg},                   {"v_add_water", "vo_add_water", &K::v_add_water},
    {.name = "vo_add_peanuts", .clip = "vo_add_peanuts", .on_show = true},
    {"vo_add_oil", "vo_add_oil"},                                 {"vo_add_milk", "vo_add_milk"},
};
// clang-format on

// The two mixing passes: the batter of each, whose clip runs while the beater is in the bowl and
// whose events close the pass, its bar with "Mix it!" and a hand showing the way down into the
// bowl; then the beater, which rests off to the right, comes in above the bowl and is dragged
// down into it, its whisks behind the bowl's front wall.
void mixing(World& world, K& c) {
    const float t = kMixSeconds;
    auto first = kit::once_clip("first_pass", t,
                                {track(AnimProperty::LocalScaleX, {{0, 0.3f}, {0.3f, 0.9f}, {t, 1}}),
                                 track(AnimProperty::LocalScaleY, {{0, 0.3f}, {0.3f, 0.9f}, {t, 1}}),
                                 track(AnimProperty::LocalEulerZ, {{0, 0}, {1, 4}, {2, -4}, {3, 4}, {4, -4}, {t, 0}})});
    first->sprites.push_back({"", {{0, "batter_1"}, {t * 0.6f, "batter_2"}}});
    auto second = kit::once_clip(
        "second_pass", t,
        {track(AnimProperty::LocalEulerZ, {{0, 0}, {1, -4}, {2, 4}, {3, -4}, {4, 4}, {t, 0}}),
         track(AnimProperty::LocalPositionY, {{0, kLayerY}, {t * 0.8f, kLayerY}, {t * 0.85f, kLayerY + 0.05f}})});
    second->sprites.push_back({"", {{0, "batter_2"}, {t * 0.4f, "batter_3"}, {t * 0.85f, "dough_ball"}}});
    // clang-format off
    c.Anim_1 = kit::mixture<Mixture_In_Bowl_Anim_Script>(world, {.name = "Anim_1", .sprite = "batter_1", .at = bowl_at(0, 0), .clip = first,
        .events = {{0.3f, "Deactive_item_In_Bowl"}, {t, "Deactive_Drag_Beater_Machine"}}});
    Ref<GameObject> batter_2 = kit::mixture<Mixture_In_Bowl_Anim_Script>(world, {.name = "Anim_2_Mixture", .sprite = "batter_2",
        .at = bowl_at(0, 0), .clip = second, .events = {{0.3f, "Deactive_item_2_In_Bowl"}, {t, "Deactive_Drag_2_Beater_Machine"}}});
    for (auto [order, panel, front] : {std::tuple{"First", &K::First_Loading_Panel, &K::First_Loading_Bar_Front},
                                       std::tuple{"Second", &K::Second_Loading_Panel, &K::Second_Loading_Bar_Front}}) {
        kit::Bar bar = kit::progress_bar(world, {.panel = std::string(order) + "_Loading_Panel", .front = std::string(order) + "_Loading_Bar_Front",
            .at = kBar, .seconds = t, .size = 0.6f, .prompt = {.name = "vo_mix_it", .clip = "vo_mix_it"},
            .hand = {.name = "Hand_Beater", .motion = kit::Motion::Beat, .at = {-1, 0.9f, -3}, .to = {-1, -0.6f, -3}}});
        c.*panel = bar.panel;
        c.*front = bar.front;
    }
    kit::Machine beater = kit::machine<Drag_Generic_Pasta_Making_Ingrediant>(world, {.name = "Beater_Machine", .sprite = "beater_body",
        .at = {10, 1.3f, -1}, .box = {1.6f, 3.0f, 4}, .hum_clip = "beater_loop", .tool = "Beater_Coll", .tool_sprite = "beater_whisks",
        .run_sprite = "beater_whisk_spin", .tool_at = {0, 0, 0.5f}, .tool_box = {.size = {0.8f, 0.8f, 4}, .trigger = true, .center = {0, -1.0f, 0}}});
    // clang-format on
    c.Beater_Machine = beater.body;
    c.Beater_Coll = beater.tool;
    auto beating = c.Beater_Coll->add_component<Beater_Coll_Making_2>();
    beating->Game_Object = "Beater_Coll";
    beating->Col_Game_Object = "Bowl_Mix_Area";
    beating->Animation_in_Bowl = c.Anim_1;
    beating->Animation_2_in_Bowl = batter_2;
}

}  // namespace

void build_Pasta_Making_Ingrediants(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg"});
    auto c = world.create("Donut_Making_2_Main_KX")->add_component<Donut_Making_2_Main_KX>();
    K& k = c.get();
    Ref<GameObject> sounds = common::group(world, "Sounds", {0, 0, 0});
    kit::sounds(world, k, kEffects, {.parent = sounds, .all = &K::All_Effect_Sounds});
    kit::sounds(world, k, kVoices, {.parent = sounds, .spoken = true, .all = &K::All_vo});

    // clang-format off
    c->All_Item_In_Bowl = kit::bowl(world, {.name = "Mixing_Bowl", .sprite = "mixing_bowl", .front = "Bowl_Front", .front_sprite = "bowl_front",
        .at = kBowl, .place = {.name = kPlace, .at = kBowlPlace, .size = {2.6f, 2.2f, 4}},
        .work_area = {.name = "Bowl_Mix_Area", .at = {-0.9f, -1.0f, 0}, .size = {3.0f, 1.0f, 4}}, .contents = "All_Item_In_Bowl"});
    // The tilt-the-device card: on the wall between the window and a parked container, below the
    // strip at the top where the recipe book's bar is drawn over the world.
    c->till_indication = kit::tilt_card(world, {.at = {-1.85f, 1.7f, 0}});
    const kit::Counter counter{.place = kPlace, .off_screen = {10, 0, 0}, .hand_from = {kWaitX, 0.1f, -3}, .hand_to = {-0.6f, 0.9f, -3},
                               .tilt_card = c->till_indication, .contents = c->All_Item_In_Bowl, .tap_prompt = "vo_tap_to_pour"};
    std::vector<Ref<GameObject>> hands =
        kit::stations<Drag, Collider_Script_Donut_Making_2_KX, Till_Script_Donut_Making_KX>(world, k, counter, kStations);
    Ref<GameObject> salt_main = common::group(world, "Salt_Main", counter.off_screen);
    Ref<GameObject> oil_main = common::group(world, "Oil_Main", counter.off_screen);

    // The butter melts in the bowl; its hand then shows the salt the way, from where the butter waited.
    kit::DropIn butter = kit::drop_in<Drag, Collider_Script_Butter_Donut_Making_2_KX>(world, {.group = "Butter_Board",
        .group_at = counter.off_screen, .hand = kit::glide(counter, "Hand_Butter", {}, true, {kWaitX, waiting(0.55f).y, counter.hand_from.z}),
        .item = {.name = "Butter", .sprite = "butter", .at = waiting(0.55f), .box = {1.8f, 1.1f, 4}}, .place = kPlace,
        .x = kBowlPlace.x, .y = kBowlPlace.y, .anim = "Butter_Anim", .in = counter.contents, .picture = "Butter_Drop",
        .picture_sprite = "butter_block", .picture_at = {kBowlPlace.x, kBowlPlace.y, 0}, .sound = "butter_plop",
        .clip = kit::melt("Butter_Drop", kBowlPlace.y, kLayerY + 0.05f),
        .layer = {.name = "Butter_In_Bowl", .sprite = "layer_butter", .at = bowl_at(-0.2f, 0.08f), .order = layers::Bowl_Layer + 1, .hidden = true},
        .next = salt_main});
    c->Butter_Board = butter.group;
    c->Butter_Anim = butter.anim;
    c->Butter_Active = butter.layer;
    Ref<GameObject> hand_oil = kit::hint(world, kit::glide(counter, "Hand_Oil", oil_main, false, counter.hand_from));
    kit::bottle<Drag, Bottle_Coll>(world, {.name = "Salt_Bottle", .at = waiting(1.6f / 2), .box = {0.9f, 1.6f, 4}, .group = salt_main, .hand = butter.hand,
                              .place = kPlace, .sound_clip = "pour_powder",
                              .anim = {.name = "Salt_Pour_Anim", .bottle_sprite = "salt_bottle", .bottle_at = {0.2f, 1.1f, 0}, .angle = 120,
                                       .pour = {.particle = "particle_salt", .mouth = {-0.45f, 0.72f, 0}},
                                       .layer = {.sprite = "layer_salt", .at = bowl_at(0, 0.1f), .order = layers::Bowl_Layer + 2}, .parent = counter.contents},
                              .next_group = oil_main, .next_hand = hand_oil, .next_prompt = kit::sound_named(world, "vo_add_oil")});
    kit::bottle<Drag, Bottle_Coll>(world, {.name = "Oil_Bottle", .at = waiting(2.3f / 2), .box = {0.9f, 2.3f, 4}, .group = oil_main, .hand = hand_oil,
                              .place = kPlace, .sound_clip = "pour_liquid",
                              .anim = {.name = "Oil_Pour_Anim", .bottle_sprite = "oil_bottle", .bottle_at = {0.3f, 1.3f, 0}, .angle = 110,
                                       .pour = {.particle = "particle_oil", .mouth = {-0.73f, 0.92f, 0}, .stream = "stream_oil"},
                                       .layer = {.sprite = "layer_oil", .at = bowl_at(0, -0.05f), .order = layers::Bowl_Layer + 3}, .parent = counter.contents},
                              .next_group = world.find("Milk_Main"), .next_hand = hands[1], .next_prompt = kit::sound_named(world, "vo_add_milk")});

    // The eggs: carried one by one over the bowl, then cracked with the button (or a tap on the egg).
    auto eggs = kit::eggs<Drag, Collider_Script_Egg_Donut_Making_2_KX>(world, counter, {.plate_at = {kWaitX, kCounterTop + 0.3f, 0},
        .at = waiting(0.95f), .over = kBowlPlace, .lying_y = kLayerY + 0.1f,
        .crack = {.at = {kCrackAt.x, kCrackAt.y, -1}, .on_tap = kit::step(c, &K::Egg_Btn)}});
    c->Egg_Main_Plate = eggs.plate;
    c->Hand_Egg_1 = eggs.first_hand;
    c->Egg_Anim_1 = eggs.held;
    c->Egg_Anim_2 = eggs.cracking;
    c->Hand_Egg_Btn = eggs.crack.hint;
    c->Egg_in_bowl = eggs.in_bowl;
    c->Egg_in_plate = eggs.on_plate;
    for (auto& drop : eggs.drops) {
        drop->Hand_Egg_Btn = c->Hand_Egg_Btn;
        drop->egg_break_s = c->egg_break_s;
    }

    kit::stations<Drag, Col_Jug_water, Till_Script_Donut_Making_KX>(world, k, counter, kJugs);
    c->Water_In_Bowl = kit::layer(world, {.name = "Water_In_Bowl", .sprite = "layer_water", .at = bowl_at(0, -0.05f),
                                          .order = layers::Bowl_Layer + 13, .parent = counter.contents});
    // The second water lies on the first mixture and is beaten into it.
    c->Water_In_Bowl_2 = kit::layer(world, {.name = "Water_In_Bowl_2", .sprite = "layer_water", .at = bowl_at(0, 0.1f),
                                            .order = layers::Bowl_Mixture + 1});
    common::animator(c->Water_In_Bowl_2, kit::once_clip("mix_in", kMixSeconds, {track(AnimProperty::LocalScaleX, {{0, 1}, {kMixSeconds * 0.6f, 0.5f}}),
                                                                                track(AnimProperty::LocalScaleY, {{0, 1}, {kMixSeconds * 0.6f, 0}})}), false);
    // clang-format on
    mixing(world, k);

    c->All_Particle = {c->Milk_Particle,      c->Sugar_Particle,  c->Flour_Particle, c->Baking_Soda_Particle,
                       c->Flour_Box_Particle, c->Peanut_Particle, c->Water_Particle, c->Water_Particle_2};
    // Above the bowl's right rim, clear of the dough ball.
    c->Next_Btn = kit::next_button(
        world, {.canvas = room.canvas, .y = 90, .on_click = common::call(c, &Donut_Making_2_Main_KX::Next_Btn_F)});
}

}  // namespace game::scenes
