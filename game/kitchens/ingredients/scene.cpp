// "2_Pasta_Making_Ingrediants": the first kitchen. A mixing bowl on the counter; ingredients come
// in one by one on the right, are carried onto the bowl and poured by tilting or tapping: peanuts,
// butter, salt, oil, milk, sugar, flour, baking soda, grain flour, three eggs, then a jug of water
// and the beater twice. The Next button goes on to rolling (or to the noodle machine for shape 6).
// The scene is a table of its stations handed to the kitchen kit, and the pieces that are its own:
// the butter, the eggs, the jugs, and the mixing with the beater.
#include <string>
#include <vector>

#include "game/interaction/kitchen_kit.h"
#include "game/interaction/pour_in_place.h"
#include "game/interaction/snap_and_tilt.h"
#include "game/kitchens/ingredients/beater_coll_making_2.h"
#include "game/kitchens/ingredients/collider_script_butter_donut_making_2_kx.h"
#include "game/kitchens/ingredients/collider_script_donut_making_2_kx.h"
#include "game/kitchens/ingredients/collider_script_egg_donut_making_2_kx.h"
#include "game/kitchens/ingredients/controller.h"
#include "game/kitchens/ingredients/drags.h"
#include "game/kitchens/ingredients/jug_and_tilt.h"
#include "game/kitchens/ingredients/mixture_in_bowl_anim_script.h"
#include "game/kitchens/ingredients/world_tap_button.h"
#include "game/scene_builders.h"

namespace game::scenes {

namespace {

using common::sprite;
using common::track;
using engine::AnimProperty;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using engine::World;
using K = Donut_Making_2_Main_KX;
using Object = Ref<GameObject> K::*;
using Sound = Ref<engine::AudioSource> K::*;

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
// A group waiting off screen slides in to its local origin.
constexpr Vec3 kOffScreen{10, 0, 0};
// The egg's crack button, right of the egg held over the bowl.
constexpr Vec3 kCrackAt{kBowlPlace.x + 2.4f, kBowlPlace.y + 0.3f, 0};
// How long the beater must mix in the bowl in each pass (seconds of held mixing).
constexpr float kMixSeconds = 5.0f;
// The mixing bar: top right, below the recipe book's bar and clear of the tilt card, at 0.6 size.
constexpr Vec3 kBar{3.0f, 2.2f, 0};

constexpr Vec3 waiting(float lift, float x_shift = 0) { return {kWaitX + x_shift, kCounterTop + lift, kItemZ}; }
constexpr Vec3 bowl_at(float dx, float dy) { return {kBowlPlace.x + dx, kLayerY + dy, 0}; }
// A hand gliding from the waiting ingredient to the bowl.
kit::HintDef glide(std::string name, Ref<GameObject> parent, bool shown, Vec3 from = {kWaitX, 0.1f, -3}) {
    return {.name = std::move(name), .parent = parent, .shown = shown, .at = from, .to = {-0.6f, 0.9f, -3}};
}

// A container that parks over the bowl and waits for a tilt or a tap: its group, its hint hand,
// the item with what it holds, where it parks, its pour and the layer it leaves in the bowl.
struct Station {
    const char* group{};
    Object group_field = nullptr;
    // The first station stands on the counter as the scene opens; the others wait off screen.
    bool on_counter = false;
    const char* hand{};
    Object hand_field = nullptr;
    bool hand_shown = true;
    kit::CarriedDef item{};
    Object item_field{};
    // What the container holds, drawn inside it at `content_scale`.
    kit::LayerDef content{};
    Vec3 content_scale{1, 1, 1};
    Object content_field = nullptr;
    float park_x{}, park_y{};
    // Turns with a tilt but pours only on a tap: a tapping hand and "Tap to pour!", not the tilt card.
    bool tap_only = false;
    kit::PourDef pour{};
    Object pour_field{};
    kit::LayerDef layer{};
    Object layer_field{};
};

// clang-format off
const std::vector<Station> kStations{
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

struct SoundRow {
    const char* name{};
    const char* clip{};
    Sound field{};
    bool loop = false;
};
const std::vector<SoundRow> kEffects{
    {"milk_s", "pour_liquid", &K::milk_s, true},     {"sugar_s", "pour_powder", &K::sugar_s, true},
    {"flour_s", "pour_powder", &K::flour_s, true},   {"baking_soda_s", "pour_powder", &K::baking_soda_s, true},
    {"egg_break_s", "egg_crack", &K::egg_break_s},   {"peanut_drop_s", "peanut_drop", &K::peanut_drop_s},
    {"beater_s", "beater_loop", &K::beater_s, true},
};
const std::vector<SoundRow> kVoices{
    {"vo_add_sugar", "vo_add_sugar", &K::vo_add_sugar},           {"v_Add_flour", "vo_add_flour", &K::v_Add_flour},
    {"v_add_baking_soda", "vo_add_baking_soda", &K::v_add_baking_soda},
    {"v_add_Grain_flour", "vo_add_grain_flour", &K::v_add_Grain_flour},
    {"v_add_butter", "vo_add_butter", &K::v_add_butter},         {"v_add_salt", "vo_add_salt", &K::v_add_salt},
    {"v_add_egg", "vo_add_egg", &K::v_add_egg},                   {"v_add_water", "vo_add_water", &K::v_add_water},
};

// The two jugs of water: the second comes when the first pass of mixing is over.
struct Jug {
    const char* group; const char* item; const char* hand; const char* suffix;
    const char* full_sprite; const char* half_sprite;
    Object group_field{}, item_field{}, hand_field{}, full_field{}, half_field{}, pour_field{};
};
const std::vector<Jug> kJugs{
    {"Water_Main", "jug_All_Items", "Hand_Water_Jug", "", "water_jug", "water_jug_half",
     &K::Water_Main, &K::Jug_coll, &K::Hand_Water_Jug, &K::Water_Full_In_Jug, &K::Water_Half_In_Jug, &K::Water_Particle},
    {"Water_Main_2", "jug_All_Items_2", "Hand_Water_Jug_2", "_2", "water_jug_2", "water_jug_2_half",
     &K::Water_Main_2, &K::Jug_coll_2, &K::Hand_Water_Jug_2, &K::Water_Full_In_Jug_2, &K::Water_Half_In_Jug_2, &K::Water_Particle_2},
};
// clang-format on

Ref<GameObject> station(World& world, K& c, Station s, Ref<GameObject> in_bowl) {
    Ref<GameObject> group = common::group(world, s.group, s.on_counter ? Vec3{} : kOffScreen);
    Ref<GameObject> hand = kit::hint(world, glide(s.hand, group, s.hand_shown));
    s.item.parent = group;
    s.item.hand = hand;
    Ref<GameObject> item = kit::carried<Drag_Item_Donut_Making_2_KX>(world, s.item);
    if (s.content_field) {
        c.*s.content_field = sprite(world, s.content.name, s.content.sprite, s.content.at, s.content.order, item);
        (c.*s.content_field)->transform().set_local_scale(s.content_scale);
    }
    // Shown when a container that pours only on a tap parks: a hand tapping on it, and "Tap to
    // pour!". It rides on the container, so it leaves with it.
    Ref<GameObject> parked_hint = c.till_indication;
    if (s.tap_only) {
        parked_hint = kit::hint(
            world,
            {.name = item->name + "_Tap_Hint", .parent = item, .motion = kit::Motion::Tap, .at = {0.1f, -0.1f, -2}});
        kit::prompt(world,
                    {.name = "vo_tap_to_pour", .clip = "vo_tap_to_pour", .parent = parked_hint, .on_show = true});
    }
    kit::parks<Collider_Script_Donut_Making_2_KX, Till_Script_Donut_Making_KX>(
        item, {.place = kPlace, .hand = hand, .till_indication = parked_hint, .x = s.park_x, .y = s.park_y});
    c.*s.pour_field = kit::pour(world, s.pour);
    s.layer.parent = in_bowl;
    c.*s.layer_field = kit::layer(world, s.layer);
    c.*s.item_field = item;
    if (s.group_field) c.*s.group_field = group;
    if (s.hand_field) c.*s.hand_field = hand;
    return hand;
}

// A bottle poured in place over the bowl; it brings in the next group with its hand and prompt.
struct Bottle {
    const char* name{};
    float height{};
    const char* sound_clip{};
    kit::PourAnimDef anim{};
};

void bottle(World& world, Bottle b, Ref<GameObject> group, Ref<GameObject> hand, Ref<GameObject> next_group,
            Ref<GameObject> next_hand, Ref<engine::AudioSource> next_prompt) {
    Ref<GameObject> item = kit::carried<Drag_Item_Donut_Making_2_KX>(world, {.name = b.name,
                                                                             .sprite = b.anim.bottle_sprite,
                                                                             .at = waiting(b.height / 2),
                                                                             .box = {0.9f, b.height, 4},
                                                                             .parent = group,
                                                                             .hand = hand});
    auto pour_in = item->add_component<Bottle_Coll>();
    pour_in->Game_Object = b.name;
    pour_in->Col_Game_Object = kPlace;
    pour_in->Active_Anim = kit::pour_anim(world, b.anim);
    pour_in->Current_Indication = hand;
    pour_in->Next_item = next_group;
    pour_in->Next_Indication = next_hand;
    pour_in->Next_Prompt = next_prompt;
    Ref<GameObject> sound = common::group(world, std::string(b.name) + "_Sound", {0, 0, 0}, group);
    common::sound(world, std::string(b.name) + "_Pour", b.sound_clip, true, false, sound);
    sound->set_active(false);
    pour_in->Sound_S = sound;
}

// The eggs: carried one by one over the bowl, then cracked with the button (or a tap on the egg).
void eggs(World& world, K& c, Ref<GameObject> in_bowl) {
    c.Egg_Main_Plate = common::group(world, "Egg_Main_Plate", kOffScreen);
    sprite(world, "Egg_Plate", "egg_plate", {kWaitX, kCounterTop + 0.3f, 0}, layers::Item - 2, c.Egg_Main_Plate);
    c.Hand_Egg_1 = kit::hint(world, glide("Hand_Egg_1", c.Egg_Main_Plate, false, {kWaitX - 0.8f, 0.0f, -3}));
    c.Egg_Anim_1 = sprite(world, "Egg_Anim_1", "egg", {kBowlPlace.x, kBowlPlace.y, -1}, layers::Item_Over_Bowl);
    common::animator(c.Egg_Anim_1, common::looping_clip(
                                       "wobble", 1, {track(AnimProperty::LocalEulerZ, {{0, -6}, {0.5f, 6}, {1, -6}})}));
    c.Egg_Anim_1->set_active(false);
    // The crack button comes up with its hint hand once the egg has been held over the bowl a
    // moment, and goes with it; a tap on the egg held over the bowl presses it too.
    c.Hand_Egg_Btn =
        kit::hint(world, {.name = "Hand_Egg_Btn", .motion = kit::Motion::Tap, .at = {kCrackAt.x, kCrackAt.y, -3}});
    Ref<GameObject> crack =
        sprite(world, "Egg_Btn", "btn_crack", {kCrackAt.x, kCrackAt.y, -1}, layers::World_Button, c.Hand_Egg_Btn);
    kit::box(crack, {.size = {1.5f, 1.5f, 4}});
    kit::point_at(c.Hand_Egg_Btn, crack);
    auto button = crack->add_component<World_Tap_Button>();
    Ref<K> ctl = c.ref<K>();
    button->on_tap = [ctl] {
        if (auto* k = ctl.try_get()) k->start_step("Egg_Btn");
    };
    kit::box(c.Egg_Anim_1, {.size = {0.9f, 1.1f, 4}});
    c.Egg_Anim_1->add_component<World_Tap_Button>()->on_tap = [button] {
        if (auto* b = button.try_get(); b && b->game_object().active_in_hierarchy()) b->on_pointer_down();
    };

    Ref<GameObject> crack_anim = common::group(world, "Egg_Anim_2", {0, 0, 0}, in_bowl);
    const Vec3 p = kBowlPlace;
    sprite(world, "Shell_Top", "egg_cracked_top", {p.x, p.y + 0.2f, 0}, layers::Item_Over_Bowl, crack_anim);
    sprite(world, "Shell_Bottom", "egg_cracked_half", {p.x, p.y - 0.2f, 0}, layers::Item_Over_Bowl, crack_anim);
    sprite(world, "Yolk", "egg_yolk", {p.x, p.y, 0}, layers::Bowl_Layer + 12, crack_anim);
    // The falling yolk becomes the egg lying in the bowl, which shows as the crack ends.
    common::animator(
        crack_anim,
        kit::once_clip("crack", 1,
                       {track(AnimProperty::LocalPositionX, {{0, p.x}, {0.6f, p.x - 0.7f}}, "Shell_Top"),
                        track(AnimProperty::LocalPositionY, {{0, p.y + 0.2f}, {0.6f, p.y + 0.6f}}, "Shell_Top"),
                        track(AnimProperty::LocalEulerZ, {{0, 0}, {0.6f, 35}}, "Shell_Top"),
                        track(AnimProperty::Active, {{0, 1}, {0.85f, 0}}, "Shell_Top"),
                        track(AnimProperty::LocalPositionX, {{0, p.x}, {0.6f, p.x + 0.7f}}, "Shell_Bottom"),
                        track(AnimProperty::LocalEulerZ, {{0, 0}, {0.6f, -30}}, "Shell_Bottom"),
                        track(AnimProperty::Active, {{0, 1}, {0.85f, 0}}, "Shell_Bottom"),
                        track(AnimProperty::LocalPositionY, {{0, p.y}, {0.25f, p.y}, {0.9f, kLayerY + 0.1f}}, "Yolk"),
                        track(AnimProperty::LocalScaleX, {{0, 0.5f}, {0.9f, 1}}, "Yolk"),
                        track(AnimProperty::LocalScaleY, {{0, 0.5f}, {0.9f, 0.8f}}, "Yolk"),
                        track(AnimProperty::Active, {{0, 1}, {0.95f, 0}}, "Yolk")}));
    crack_anim->set_active(false);
    c.Egg_Anim_2 = crack_anim;

    // Each cracked egg lies in the bowl at half size, side by side, and brings the next egg's hand.
    std::vector<Ref<GameObject>> hands{c.Hand_Egg_1};
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        Ref<GameObject> in = common::group(world, "Egg_In_Bowl_" + n, {0, 0, 0}, in_bowl);
        sprite(world, "Egg_In_Bowl_" + n + "_Egg", "layer_egg", bowl_at(-0.7f + 0.7f * i, 0.1f),
               layers::Bowl_Layer + 9 + i, in)
            ->transform()
            .set_local_scale({0.5f, 0.6f, 1});
        if (i < 2)
            hands.push_back(
                kit::hint(world, glide("Hand_Egg_" + std::to_string(i + 2), in, true, {kWaitX + 0.8f * i, 0, -3})));
        in->set_active(false);
        c.Egg_in_bowl.push_back(in);
    }
    for (int i = 0; i < 3; ++i) {
        Ref<GameObject> egg = kit::carried<Drag_Item_Donut_Making_2_KX>(world, {.name = "Egg_" + std::to_string(i + 1),
                                                                                .sprite = "egg",
                                                                                .at = waiting(0.95f, -0.8f + 0.8f * i),
                                                                                .box = {0.8f, 1.0f, 4},
                                                                                .parent = c.Egg_Main_Plate,
                                                                                .hand = hands[i],
                                                                                .touchable = i == 0,
                                                                                .tag = "egg",
                                                                                .order = layers::Egg_On_Plate});
        auto drop = egg->add_component<Collider_Script_Egg_Donut_Making_2_KX>();
        drop->Game_Object = egg->name;
        drop->Col_Game_Object = kPlace;
        drop->Hand = hands[i];
        drop->Anim_item = c.Egg_Anim_1;
        drop->Hand_Egg_Btn = c.Hand_Egg_Btn;
        drop->egg_break_s = c.egg_break_s;
        c.Egg_in_plate.push_back(egg);
    }
}

// The butter: carried into the bowl, where it melts; its hand then shows the salt the way, from
// where the butter waited.
Ref<GameObject> butter(World& world, K& c, Ref<GameObject> in_bowl, Ref<GameObject> salt_main) {
    c.Butter_Board = common::group(world, "Butter_Board", kOffScreen);
    Ref<GameObject> hand = kit::hint(world, glide("Hand_Butter", c.Butter_Board, true));
    Ref<GameObject> item = kit::carried<Drag_Item_Donut_Making_2_KX>(world, {.name = "Butter",
                                                                             .sprite = "butter",
                                                                             .at = waiting(0.55f),
                                                                             .box = {1.8f, 1.1f, 4},
                                                                             .parent = c.Butter_Board,
                                                                             .hand = hand});
    c.Butter_Anim = common::group(world, "Butter_Anim", {0, 0, 0}, in_bowl);
    sprite(world, "Butter_Drop", "butter_block", {kBowlPlace.x, kBowlPlace.y, 0}, layers::Item_Over_Bowl - 1,
           c.Butter_Anim);
    common::sound(world, "butter_plop", "butter_plop", true, false, c.Butter_Anim);
    common::animator(
        c.Butter_Anim,
        kit::once_clip(
            "melt", 2.1f,
            {track(AnimProperty::LocalPositionY, {{0, kBowlPlace.y}, {0.8f, kLayerY + 0.05f}}, "Butter_Drop"),
             track(AnimProperty::LocalScaleX, {{0, 1}, {0.8f, 0.9f}, {1.9f, 0.4f}}, "Butter_Drop"),
             track(AnimProperty::LocalScaleY, {{0, 1}, {0.8f, 0.8f}, {1.9f, 0.2f}}, "Butter_Drop"),
             track(AnimProperty::Active, {{0, 1}, {2.0f, 0}}, "Butter_Drop")}));
    c.Butter_Anim->set_active(false);
    c.Butter_Active = kit::layer(world, {.name = "Butter_In_Bowl",
                                         .sprite = "layer_butter",
                                         .at = bowl_at(-0.2f, 0.08f),
                                         .order = layers::Bowl_Layer + 1,
                                         .parent = in_bowl,
                                         .hidden = true});
    auto drop = item->add_component<Collider_Script_Butter_Donut_Making_2_KX>();
    drop->Game_Object = "Butter";
    drop->Col_Game_Object = kPlace;
    drop->Hand = hand;
    drop->Anim_item = c.Butter_Anim;
    drop->Active_Item = c.Butter_Active;
    drop->Next_item = salt_main;
    drop->x_pos = kBowlPlace.x;
    drop->y_pos = kBowlPlace.y;
    return hand;
}

void jugs(World& world, K& c, Ref<GameObject> in_bowl) {
    for (const Jug& j : kJugs) {
        Ref<GameObject> group = common::group(world, j.group, kOffScreen);
        Ref<GameObject> hand = kit::hint(world, glide(j.hand, group, false));
        Ref<GameObject> item = kit::carried<Drag_Item_Donut_Making_2_KX>(
            world, {.name = j.item, .at = waiting(1.1f), .box = {2.0f, 2.2f, 4}, .parent = group, .hand = hand});
        kit::parks<Col_Jug_water, Till_Script_Donut_Making_KX>(
            item, {.place = kPlace, .hand = hand, .till_indication = c.till_indication, .x = 0.3f, .y = 1.2f});
        std::string suffix = j.suffix;
        c.*j.full_field =
            sprite(world, "Water_Full_In_Jug" + suffix, j.full_sprite, {0, 0, 0}, layers::Item_Held - 5, item);
        Ref<GameObject> half =
            sprite(world, "Water_Half_In_Jug" + suffix, j.half_sprite, {0, 0, 0}, layers::Item_Held - 5, item);
        common::animator(
            half,
            kit::once_clip("slosh", 0.6f,
                           {track(AnimProperty::LocalScaleY, {{0, 1}, {0.2f, 0.96f}, {0.4f, 1.02f}, {0.6f, 1}})}));
        half->set_active(false);
        c.*j.half_field = half;
        c.*j.pour_field = kit::pour(world, {.name = "Water_Particle" + suffix,
                                            .particle = "particle_drop",
                                            .mouth = {-0.64f, 0.45f, 0},
                                            .stream = "stream_water"});
        c.*j.group_field = group;
        c.*j.item_field = item;
        c.*j.hand_field = hand;
    }
    c.Water_In_Bowl = kit::layer(world, {.name = "Water_In_Bowl",
                                         .sprite = "layer_water",
                                         .at = bowl_at(0, -0.05f),
                                         .order = layers::Bowl_Layer + 13,
                                         .parent = in_bowl});
    // The second water lies on the first mixture and is beaten into it.
    c.Water_In_Bowl_2 = kit::layer(world, {.name = "Water_In_Bowl_2",
                                           .sprite = "layer_water",
                                           .at = bowl_at(0, 0.1f),
                                           .order = layers::Bowl_Mixture + 1});
    common::animator(c.Water_In_Bowl_2,
                     kit::once_clip("mix_in", kMixSeconds,
                                    {track(AnimProperty::LocalScaleX, {{0, 1}, {kMixSeconds * 0.6f, 0.5f}}),
                                     track(AnimProperty::LocalScaleY, {{0, 1}, {kMixSeconds * 0.6f, 0}})}),
                     false);
}

// The batter of one mixing pass: its clip runs while the beater is in the bowl, and its events
// close the pass.
Ref<GameObject> batter(World& world, const char* name, const char* first_sprite,
                       std::shared_ptr<engine::AnimationClip> clip, const char* hide_event, const char* end_event) {
    Ref<GameObject> b = sprite(world, name, first_sprite, bowl_at(0, 0), layers::Bowl_Mixture);
    clip->events.push_back({0.3f, hide_event});
    clip->events.push_back({kMixSeconds, end_event});
    common::animator(b, clip, false);
    b->add_component<Mixture_In_Bowl_Anim_Script>();
    b->set_active(false);
    return b;
}

void mixing(World& world, K& c) {
    const float t = kMixSeconds;
    auto first = kit::once_clip("first_pass", t,
                                {track(AnimProperty::LocalScaleX, {{0, 0.3f}, {0.3f, 0.9f}, {t, 1}}),
                                 track(AnimProperty::LocalScaleY, {{0, 0.3f}, {0.3f, 0.9f}, {t, 1}}),
                                 track(AnimProperty::LocalEulerZ, {{0, 0}, {1, 4}, {2, -4}, {3, 4}, {4, -4}, {t, 0}})});
    first->sprites.push_back({"", {{0, "batter_1"}, {t * 0.6f, "batter_2"}}});
    c.Anim_1 = batter(world, "Anim_1", "batter_1", first, "Deactive_item_In_Bowl", "Deactive_Drag_Beater_Machine");
    auto second = kit::once_clip(
        "second_pass", t,
        {track(AnimProperty::LocalEulerZ, {{0, 0}, {1, -4}, {2, 4}, {3, -4}, {4, 4}, {t, 0}}),
         track(AnimProperty::LocalPositionY, {{0, kLayerY}, {t * 0.8f, kLayerY}, {t * 0.85f, kLayerY + 0.05f}})});
    second->sprites.push_back({"", {{0, "batter_2"}, {t * 0.4f, "batter_3"}, {t * 0.85f, "dough_ball"}}});
    Ref<GameObject> batter_2 = batter(world, "Anim_2_Mixture", "batter_2", second, "Deactive_item_2_In_Bowl",
                                      "Deactive_Drag_2_Beater_Machine");

    // "Mix it!" when a bar comes up, and a hand showing the way down into the bowl.
    for (int pass = 0; pass < 2; ++pass) {
        const char* order = pass == 0 ? "First" : "Second";
        kit::Bar bar = kit::progress_bar(
            world,
            {.panel = std::string(order) + "_Loading_Panel",
             .front = std::string(order) + "_Loading_Bar_Front",
             .at = kBar,
             .seconds = t,
             .size = 0.6f,
             .prompt = {.name = "vo_mix_it", .clip = "vo_mix_it"},
             .hand = {
                 .name = "Hand_Beater", .motion = kit::Motion::Beat, .at = {-1, 0.9f, -3}, .to = {-1, -0.6f, -3}}});
        (pass == 0 ? c.First_Loading_Panel : c.Second_Loading_Panel) = bar.panel;
        (pass == 0 ? c.First_Loading_Bar_Front : c.Second_Loading_Bar_Front) = bar.front;
    }

    // The beater rests off to the right and comes in above the bowl; it is dragged down into it.
    c.Beater_Machine = sprite(world, "Beater_Machine", "beater_body", {10, 1.3f, -1}, layers::Machine);
    kit::box(c.Beater_Machine, {.size = {1.6f, 3.0f, 4}});
    // Its own hum, which its drag plays while it is held.
    auto hum = c.Beater_Machine->add_component<engine::AudioSource>();
    hum->clip = "beater_loop";
    hum->loop = true;
    c.Beater_Machine->add_component<Drag_Generic_Pasta_Making_Ingrediant>();
    // The whisks go down behind the bowl's front wall; they look still until the beater runs.
    c.Beater_Coll =
        sprite(world, "Beater_Coll", "beater_whisks", {0, 0, 0.5f}, layers::Bowl_Front - 2, c.Beater_Machine);
    kit::box(c.Beater_Coll, {.size = {0.8f, 0.8f, 4}, .trigger = true, .center = {0, -1.0f, 0}});
    auto spin = kit::once_clip("spin", 0.12f);
    spin->loop = true;
    spin->sprites.push_back({"", {{0, "beater_whisk_spin"}, {0.06f, "beater_whisks"}}});
    common::animator(c.Beater_Coll, spin, false);
    c.Beater_Coll->add_component<Still_Whisks>();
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

    Ref<GameObject> sounds = common::group(world, "Sounds", {0, 0, 0});
    for (const SoundRow& e : kEffects)
        c->All_Effect_Sounds.push_back(c.get().*e.field = common::sound(world, e.name, e.clip, false, e.loop, sounds));
    for (const SoundRow& v : kVoices)
        c->All_vo.push_back(c.get().*v.field = kit::prompt(world, {.name = v.name, .clip = v.clip, .parent = sounds}));
    // The first ingredient is asked for as the scene opens; the bottles poured in place ask for
    // what follows them: the oil after the salt, the milk after the oil.
    c->All_vo.push_back(
        kit::prompt(world, {.name = "vo_add_peanuts", .clip = "vo_add_peanuts", .parent = sounds, .on_show = true}));
    auto vo_add_oil = kit::prompt(world, {.name = "vo_add_oil", .clip = "vo_add_oil", .parent = sounds});
    auto vo_add_milk = kit::prompt(world, {.name = "vo_add_milk", .clip = "vo_add_milk", .parent = sounds});
    c->All_vo.push_back(vo_add_oil);
    c->All_vo.push_back(vo_add_milk);

    sprite(world, "Mixing_Bowl", "mixing_bowl", kBowl, layers::Bowl);
    sprite(world, "Bowl_Front", "bowl_front", kBowl, layers::Bowl_Front);
    kit::place(world, {.name = kPlace, .at = kBowlPlace, .size = {2.6f, 2.2f, 4}});
    kit::place(world, {.name = "Bowl_Mix_Area", .at = {-0.9f, -1.0f, 0}, .size = {3.0f, 1.0f, 4}});
    Ref<GameObject> in_bowl = common::group(world, "All_Item_In_Bowl", {0, 0, 0});
    c->All_Item_In_Bowl = in_bowl;
    // The tilt-the-device card: on the wall between the window and a parked container.
    c->till_indication = sprite(world, "Till_Indication", "tilt_hint", {-1.8f, 2.55f, 0}, layers::Tilt_Hint);
    c->till_indication->set_active(false);

    std::vector<Ref<GameObject>> hands;
    for (const Station& s : kStations) hands.push_back(station(world, *c, s, in_bowl));
    Ref<GameObject> salt_main = common::group(world, "Salt_Main", kOffScreen);
    Ref<GameObject> oil_main = common::group(world, "Oil_Main", kOffScreen);
    Ref<GameObject> hand_butter = butter(world, *c, in_bowl, salt_main);
    Ref<GameObject> hand_oil = kit::hint(world, glide("Hand_Oil", oil_main, false));
    // clang-format off
    bottle(world, {.name = "Salt_Bottle", .height = 1.6f, .sound_clip = "pour_powder",
                   .anim = {.name = "Salt_Pour_Anim", .bottle_sprite = "salt_bottle", .bottle_at = {0.2f, 1.1f, 0}, .angle = 120,
                            .pour = {.particle = "particle_salt", .mouth = {-0.45f, 0.72f, 0}},
                            .layer = {.sprite = "layer_salt", .at = bowl_at(0, 0.1f), .order = layers::Bowl_Layer + 2}, .parent = in_bowl}},
           salt_main, hand_butter, oil_main, hand_oil, vo_add_oil);
    bottle(world, {.name = "Oil_Bottle", .height = 2.3f, .sound_clip = "pour_liquid",
                   .anim = {.name = "Oil_Pour_Anim", .bottle_sprite = "oil_bottle", .bottle_at = {0.3f, 1.3f, 0}, .angle = 110,
                            .pour = {.particle = "particle_oil", .mouth = {-0.73f, 0.92f, 0}, .stream = "stream_oil"},
                            .layer = {.sprite = "layer_oil", .at = bowl_at(0, -0.05f), .order = layers::Bowl_Layer + 3}, .parent = in_bowl}},
           oil_main, hand_oil, world.find("Milk_Main"), hands[1], vo_add_milk);
    // clang-format on
    eggs(world, *c, in_bowl);
    jugs(world, *c, in_bowl);
    mixing(world, *c);

    c->All_Particle = {c->Milk_Particle,      c->Sugar_Particle,  c->Flour_Particle, c->Baking_Soda_Particle,
                       c->Flour_Box_Particle, c->Peanut_Particle, c->Water_Particle, c->Water_Particle_2};
    // Above the bowl's right rim, clear of the dough ball.
    c->Next_Btn = kit::next_button(
        world, {.canvas = room.canvas, .y = 90, .on_click = common::call(c, &Donut_Making_2_Main_KX::Next_Btn_F)});
}

}  // namespace game::scenes
