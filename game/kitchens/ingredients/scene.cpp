// "2_Pasta_Making_Ingrediants": the first kitchen. A mixing bowl on the counter; ingredients come
// in one by one on the right, are carried onto the bowl and poured by tilting or tapping: peanuts,
// butter, salt, oil, milk, sugar, flour, baking soda, grain flour, three eggs, then a jug of water
// and the beater twice. The Next button goes on to rolling (or to the noodle machine for shape 6).
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/cue_setup.h"
#include "game/interaction/drag_variants.h"
#include "game/interaction/hint_and_guards.h"
#include "game/interaction/pour_in_place.h"
#include "game/interaction/snap_and_tilt.h"
#include "game/interaction/tilt_to_pour.h"
#include "game/kitchens/ingredients/beater_coll_making_2.h"
#include "game/kitchens/ingredients/collider_script_butter_donut_making_2_kx.h"
#include "game/kitchens/ingredients/collider_script_donut_making_2_kx.h"
#include "game/kitchens/ingredients/collider_script_egg_donut_making_2_kx.h"
#include "game/kitchens/ingredients/controller.h"
#include "game/kitchens/ingredients/world_tap_button.h"
#include "game/kitchens/ingredients/mixture_in_bowl_anim_script.h"
#include "game/scene_builders.h"
#include "game/core/scene_parts.h"
#include "game/interaction/kitchen_kit.h"

namespace game::scenes {

namespace {

using engine::AnimationClip;
using engine::AnimProperty;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using engine::World;

// --- layout (world units) ---
// The bowl stands on the counter left of the middle, where the beater's bounds reach.
constexpr Vec3 kBowl{-0.9f, -1.25f, 5};
// Bowl contents sit 0.4 above the bowl's pivot.
constexpr float kLayerY = -0.85f;
// Where a carried item must arrive to be poured: the air above the bowl.
constexpr Vec3 kBowlPlace{-0.9f, 0.6f, 0};
constexpr Vec3 kBowlPlaceSize{2.6f, 2.2f, 4};
// The inside of the bowl, where the whisk mixes.
constexpr Vec3 kMixArea{-0.9f, -1.0f, 0};
constexpr Vec3 kMixAreaSize{3.0f, 1.0f, 4};
// Each ingredient waits standing on the counter on the right, inside the view of a 4:3 tablet too.
constexpr float kWaitX = 3.7f;
constexpr float kCounterTop = -1.0f;
// Carried things lie nearer the camera than the places they are carried to.
constexpr float kItemZ = -1;
// A group waiting off screen slides in to its local origin.
constexpr Vec3 kOffScreen{10, 0, 0};
// Where the hint hand starts (over the waiting ingredient) and ends (over the bowl).
constexpr Vec3 kHandFrom{kWaitX, 0.1f, -3};
constexpr Vec3 kHandTo{-0.6f, 0.9f, -3};
// The tilt-the-device card: on the wall between the window and a parked container.
constexpr Vec3 kTiltHint{-1.8f, 2.55f, 0};
// The egg's crack button, right of the egg held over the bowl.
constexpr Vec3 kCrackAt{kBowlPlace.x + 2.4f, kBowlPlace.y + 0.3f, 0};
// The beater rests above the bowl and is dragged down into it.
constexpr Vec3 kBeaterParked{10, 1.3f, -1};
// How long the beater must mix in the bowl in each pass (seconds of held mixing).
constexpr float kMixSeconds = 5.0f;
// The Next button's height on the canvas (canvas units from the middle), over the bowl's right rim.
constexpr float kNextY = 90;
// The mixing bar, at the top where no hand covers it.
constexpr Vec3 kBar{2.2f, 3.0f, 0};

// Sorting orders, back to front.
constexpr int kBowlOrder = 1;
constexpr int kLayerOrder = 4;
constexpr int kBatterOrder = 22;
constexpr int kPourOrder = 26;
constexpr int kBowlFrontOrder = 30;
constexpr int kItemOrder = 12;
constexpr int kHandOrder = 120;

std::shared_ptr<AnimationClip> clip(std::string name, float duration, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->duration = duration;
    c->loop = loop;
    return c;
}

void track(AnimationClip& c, std::string path, AnimProperty property, std::vector<engine::Keyframe> keys) {
    c.tracks.push_back({std::move(path), property, std::move(keys)});
}

Ref<engine::Animator> animator(Ref<GameObject> object, std::shared_ptr<AnimationClip> c, bool running) {
    auto a = object->add_component<engine::Animator>();
    a->states.push_back({c->name, c});
    a->set_enabled(running);
    return a;
}

Ref<GameObject> sprite(World& world, std::string name, std::string sprite_name, Vec3 local, int order,
                       Ref<GameObject> parent = {}) {
    return common::sprite(world, std::move(name), std::move(sprite_name), local, order, parent);
}

// Every hint hand of the scene is a holder that its step shows and hides, with the pointing hand
// inside it. The holder's idle hint hides the hand while the child touches the screen and brings
// it back ten seconds after the last touch, so a child who stops is shown the way again.
Ref<GameObject> hint_holder(World& world, std::string name, Ref<GameObject> parent, bool shown,
                            Ref<GameObject>* pointer) {
    Ref<GameObject> holder = common::group(world, name, {0, 0, 0}, parent);
    *pointer = sprite(world, name + "_Pointer", "hint_hand", {0, 0, 0}, kHandOrder, holder);
    (*pointer)->component<engine::SpriteRenderer>()->sorting_layer = "Default_2";
    holder->add_component<Wating_for_hint_script>()->hint_hand = *pointer;
    holder->set_active(shown);
    return holder;
}

// A pointing hand gliding from the waiting ingredient to the bowl, over and over.
Ref<GameObject> drag_hint(World& world, std::string name, Ref<GameObject> parent, bool shown, Vec3 from = kHandFrom,
                          Vec3 to = kHandTo) {
    Ref<GameObject> hand;
    Ref<GameObject> holder = hint_holder(world, std::move(name), parent, shown, &hand);
    hand->transform().set_local_position(from);
    auto c = clip("hint_glide", 2.0f, true);
    track(*c, "", AnimProperty::LocalPositionX, {{0, from.x}, {0.3f, from.x}, {1.5f, to.x}, {2.0f, to.x}});
    track(*c, "", AnimProperty::LocalPositionY, {{0, from.y}, {0.3f, from.y}, {1.5f, to.y}, {2.0f, to.y}});
    track(*c, "", AnimProperty::ColorA, {{0, 0}, {0.2f, 1}, {1.7f, 1}, {2.0f, 0}});
    animator(hand, c, true);
    return holder;
}

// A pointing hand tapping on one spot.
Ref<GameObject> tap_hint(World& world, std::string name, Vec3 at, Ref<GameObject> parent, bool shown) {
    Ref<GameObject> hand;
    Ref<GameObject> holder = hint_holder(world, std::move(name), parent, shown, &hand);
    hand->transform().set_local_position(at);
    auto c = clip("hint_tap", 0.8f, true);
    track(*c, "", AnimProperty::LocalPositionY, {{0, at.y - 0.25f}, {0.4f, at.y}, {0.8f, at.y - 0.25f}});
    track(*c, "", AnimProperty::LocalScaleX, {{0, 1}, {0.4f, 0.9f}, {0.8f, 1}});
    track(*c, "", AnimProperty::LocalScaleY, {{0, 1}, {0.4f, 0.9f}, {0.8f, 1}});
    animator(hand, c, true);
    return holder;
}

// Shown when a container that pours only on a tap parks over the bowl: a hand tapping on it and
// "Tap to pour!". It rides on the container, so it leaves with it.
Ref<GameObject> tap_to_pour_hint(World& world, Ref<GameObject> item) {
    Ref<GameObject> hand = tap_hint(world, item->name + "_Tap_Hint", {0.1f, -0.1f, -2}, item, false);
    common::sound(world, "vo_tap_to_pour", "vo_tap_to_pour", true, false, hand);
    return hand;
}

// A layer in the bowl, flat until its pour grows it to full size.
Ref<GameObject> bowl_layer(World& world, std::string name, std::string sprite_name, Vec3 at, int order,
                           Ref<GameObject> parent) {
    Ref<GameObject> layer = sprite(world, std::move(name), std::move(sprite_name), at, order, parent);
    layer->transform().set_local_scale({0.6f, 0, 1});
    return layer;
}

// A pour: particles from the container's mouth (once it is turned), and a falling stream if any.
Ref<GameObject> pour(World& world, std::string name, std::string particle, Vec3 mouth, std::string stream = {}) {
    auto p = kit::pour_particles(world, std::move(name), std::move(particle), mouth, -90);
    p->order = kPourOrder;
    Ref<GameObject> o = p->game_object().ref();
    if (!stream.empty()) sprite(world, o->name + "_Stream", stream, {0, -1.1f, 0}, kPourOrder - 1, o);
    return o;
}

// A container the child carries to the bowl and then tilts or taps.
struct Carried {
    Ref<GameObject> item;
    Ref<Drag_Item_Donut_Making_2_KX> drag;
};

Carried carried(World& world, std::string name, std::string sprite_name, Vec3 at, Vec3 box_size, Ref<GameObject> parent,
                Ref<GameObject> hand) {
    Ref<GameObject> item =
        sprite(world, std::move(name), std::move(sprite_name), {at.x, at.y, kItemZ}, kItemOrder, parent);
    item->tag = "drag_item";
    kit::box(item, box_size, false);
    auto drag = item->add_component<Drag_Item_Donut_Making_2_KX>();
    drag->Hand = hand;
    return {item, drag};
}

// Parks on the bowl and waits for a tilt or a tap.
template <class Receiver, class Tilt>
Ref<Receiver> parks(Ref<GameObject> item, Ref<GameObject> hand, Ref<GameObject> till_indication, float x, float y) {
    auto receiver = item->add_component<Receiver>();
    receiver->Game_Object = item->name;
    receiver->Col_Game_Object = "Bowl_Place";
    receiver->Hand = hand;
    receiver->till_indication = till_indication;
    receiver->x_pos = x;
    receiver->y_pos = y;
    item->add_component<Tilt>()->set_enabled(false);
    return receiver;
}

// A bottle poured in place: it vanishes into its pouring animation over the bowl.
Ref<GameObject> bottle_pour_anim(World& world, std::string name, std::string bottle_sprite, Vec3 bottle_at, float angle,
                                 Vec3 mouth, std::string particle, std::string stream, std::string layer_sprite,
                                 float layer_y, int layer_order, Ref<GameObject> parent) {
    Ref<GameObject> anim = common::group(world, std::move(name), {0, 0, 0}, parent);
    sprite(world, "Bottle", std::move(bottle_sprite), bottle_at, 50, anim);
    auto p = kit::pour_particles(world, "Grains", std::move(particle), mouth, -90, anim);
    p->order = kPourOrder;
    p->game_object().set_active(true);
    bool has_stream = !stream.empty();
    if (has_stream) sprite(world, "Stream", std::move(stream), {mouth.x, mouth.y - 1.1f, 0}, kPourOrder - 1, anim);
    Ref<GameObject> layer =
        sprite(world, "Layer", std::move(layer_sprite), {kBowlPlace.x, layer_y, 0}, layer_order, anim);
    layer->transform().set_local_scale({0.6f, 0, 1});

    auto c = clip("pour", 2.5f, false);
    track(*c, "Bottle", AnimProperty::LocalEulerZ, {{0, 0}, {0.4f, angle}, {2.0f, angle}, {2.3f, 0}});
    track(*c, "Bottle", AnimProperty::Active, {{0, 1}, {2.35f, 0}});
    track(*c, "Grains", AnimProperty::Active, {{0, 0}, {0.4f, 1}, {2.0f, 0}});
    if (has_stream) track(*c, "Stream", AnimProperty::Active, {{0, 0}, {0.45f, 1}, {1.95f, 0}});
    track(*c, "Layer", AnimProperty::LocalScaleX, {{0, 0.6f}, {0.5f, 0.6f}, {2.2f, 1}});
    track(*c, "Layer", AnimProperty::LocalScaleY, {{0, 0}, {0.5f, 0}, {2.2f, 1}});
    animator(anim, c, true);
    anim->set_active(false);
    return anim;
}

// The progress bar of one mixing pass: it fills while the beater mixes in the bowl.
struct Bar {
    Ref<GameObject> panel, front;
};

Bar mixing_bar(World& world, std::string name, std::string front_name) {
    Ref<GameObject> panel = common::group(world, std::move(name), {0, 0, 0});
    sprite(world, "Bar_Bg", "bar_bg", kBar, 140, panel)->component<engine::SpriteRenderer>()->sorting_layer =
        "Default_2";
    Ref<GameObject> front = sprite(world, std::move(front_name), "bar_fill", kBar, 141, panel);
    front->component<engine::SpriteRenderer>()->sorting_layer = "Default_2";
    auto c = clip("fill", kMixSeconds, false);
    // Grows from its left end.
    track(*c, "", AnimProperty::LocalScaleX, {{0, 0}, {kMixSeconds, 1}});
    track(*c, "", AnimProperty::LocalPositionX, {{0, kBar.x - 2.5f}, {kMixSeconds, kBar.x}});
    animator(front, c, false);
    front->transform().set_local_scale({0, 1, 1});
    // "Mix it!" when the bar comes up, and a hand showing the way down into the bowl.
    common::sound(world, "vo_mix_it", "vo_mix_it", true, false, panel);
    Ref<GameObject> hand;
    hint_holder(world, "Hand_Beater", panel, true, &hand);
    hand->transform().set_local_position({-1, 0.9f, -3});
    auto h = clip("hint_beat", 2.0f, true);
    track(*h, "", AnimProperty::LocalPositionY, {{0, 0.9f}, {1, -0.6f}, {2, 0.9f}});
    animator(hand, h, true);
    panel->set_active(false);
    return {panel, front};
}

}  // namespace

void build_Pasta_Making_Ingrediants(World& world) {
    common::camera(world);
    common::background(world, "kitchen_bg", "Kitchen_Bg");
    sprite(world, "Table_Top", "table_top", {0, -2.3f, 15}, 0);
    add_cue_objects(world);

    Ref<GameObject> controller_object = world.create("Donut_Making_2_Main_KX");
    auto c = controller_object->add_component<Donut_Making_2_Main_KX>();

    // --- sounds ---
    Ref<GameObject> sounds = common::group(world, "Sounds", {0, 0, 0});
    auto effect = [&](const char* name, const char* clip_name, bool loop) {
        auto s = common::sound(world, name, clip_name, false, loop, sounds);
        c->All_Effect_Sounds.push_back(s);
        return s;
    };
    c->milk_s = effect("milk_s", "pour_liquid", true);
    c->sugar_s = effect("sugar_s", "pour_powder", true);
    c->flour_s = effect("flour_s", "pour_powder", true);
    c->baking_soda_s = effect("baking_soda_s", "pour_powder", true);
    c->egg_break_s = effect("egg_break_s", "egg_crack", false);
    c->peanut_drop_s = effect("peanut_drop_s", "peanut_drop", false);
    c->beater_s = effect("beater_s", "beater_loop", true);
    auto voice = [&](const char* name, const char* clip_name) {
        auto s = common::sound(world, name, clip_name, false, false, sounds);
        c->All_vo.push_back(s);
        return s;
    };
    c->vo_add_sugar = voice("vo_add_sugar", "vo_add_sugar");
    c->v_Add_flour = voice("v_Add_flour", "vo_add_flour");
    c->v_add_baking_soda = voice("v_add_baking_soda", "vo_add_baking_soda");
    c->v_add_Grain_flour = voice("v_add_Grain_flour", "vo_add_grain_flour");
    c->v_add_butter = voice("v_add_butter", "vo_add_butter");
    c->v_add_salt = voice("v_add_salt", "vo_add_salt");
    c->v_add_egg = voice("v_add_egg", "vo_add_egg");
    c->v_add_water = voice("v_add_water", "vo_add_water");
    // The first ingredient is asked for as the scene opens.
    c->All_vo.push_back(common::sound(world, "vo_add_peanuts", "vo_add_peanuts", true, false, sounds));
    // The bottles poured in place ask for what follows them: the oil after the salt, the milk after the oil.
    Ref<engine::AudioSource> vo_add_oil = voice("vo_add_oil", "vo_add_oil");
    Ref<engine::AudioSource> vo_add_milk = voice("vo_add_milk", "vo_add_milk");

    // --- the bowl ---
    sprite(world, "Mixing_Bowl", "mixing_bowl", kBowl, kBowlOrder);
    sprite(world, "Bowl_Front", "bowl_front", kBowl, kBowlFrontOrder);
    Ref<GameObject> place = common::group(world, "Bowl_Place", kBowlPlace);
    kit::box(place, kBowlPlaceSize, true);
    Ref<GameObject> mix_area = common::group(world, "Bowl_Mix_Area", kMixArea);
    kit::box(mix_area, kMixAreaSize, true);

    Ref<GameObject> in_bowl = common::group(world, "All_Item_In_Bowl", {0, 0, 0});
    c->All_Item_In_Bowl = in_bowl;
    Ref<GameObject> till = sprite(world, "Till_Indication", "tilt_hint", kTiltHint, 130);
    till->set_active(false);
    c->till_indication = till;

    // --- peanuts: on the counter when the scene opens; they pour on a tap ---
    c->Peanut_Bottle_Main = common::group(world, "Peanut_Bottle_Main", {0, 0, 0});
    Ref<GameObject> hand_peanut = drag_hint(world, "Hand_Peanut", c->Peanut_Bottle_Main, true);
    Carried peanut = carried(world, "Peanut_Bottle_Coll", "peanut_bottle_empty", {kWaitX, kCounterTop + 0.9f, 0},
                             {1.2f, 1.8f, 4}, c->Peanut_Bottle_Main, hand_peanut);
    c->Peanut_Bottle_Coll = peanut.item;
    c->Peanut_In_Bottle = sprite(world, "Peanut_In_Bottle", "peanut_pile", {0, 0, 0}, kItemOrder - 1, peanut.item);
    // A little narrower than the jar, so no peanut pokes through its glass walls.
    c->Peanut_In_Bottle->transform().set_local_scale({0.9f, 0.96f, 1});
    parks<Collider_Script_Donut_Making_2_KX, Till_Script_Donut_Making_KX>(
        peanut.item, hand_peanut, tap_to_pour_hint(world, peanut.item), 0.75f, 1.5f);
    c->Peanut_In_Bowl = bowl_layer(world, "Peanut_In_Bowl", "layer_peanut", {kBowlPlace.x + 0.2f, kLayerY + 0.08f, 0},
                                   kLayerOrder + 0, in_bowl);
    c->Peanut_In_Bowl->set_active(false);
    c->Peanut_Particle = pour(world, "Peanut_Particle", "particle_peanut", {-1.3f, 1.0f, 0});

    // --- butter: carried into the bowl, where it melts ---
    c->Butter_Board = common::group(world, "Butter_Board", kOffScreen);
    Ref<GameObject> hand_butter = drag_hint(world, "Hand_Butter", c->Butter_Board, true);
    Carried butter = carried(world, "Butter", "butter", {kWaitX, kCounterTop + 0.55f, 0}, {1.8f, 1.1f, 4},
                             c->Butter_Board, hand_butter);
    Ref<GameObject> butter_melt = common::group(world, "Butter_Anim", {0, 0, 0}, in_bowl);
    sprite(world, "Butter_Drop", "butter_block", {kBowlPlace.x, kBowlPlace.y, 0}, 28, butter_melt);
    common::sound(world, "butter_plop", "butter_plop", true, false, butter_melt);
    {
        auto m = clip("melt", 2.1f, false);
        track(*m, "Butter_Drop", AnimProperty::LocalPositionY, {{0, kBowlPlace.y}, {0.8f, kLayerY + 0.05f}});
        track(*m, "Butter_Drop", AnimProperty::LocalScaleX, {{0, 1}, {0.8f, 0.9f}, {1.9f, 0.4f}});
        track(*m, "Butter_Drop", AnimProperty::LocalScaleY, {{0, 1}, {0.8f, 0.8f}, {1.9f, 0.2f}});
        track(*m, "Butter_Drop", AnimProperty::Active, {{0, 1}, {2.0f, 0}});
        animator(butter_melt, m, true);
    }
    butter_melt->set_active(false);
    c->Butter_Anim = butter_melt;
    c->Butter_Active = sprite(world, "Butter_In_Bowl", "layer_butter", {kBowlPlace.x - 0.2f, kLayerY + 0.08f, 0},
                              kLayerOrder + 1, in_bowl);
    c->Butter_Active->set_active(false);

    // --- salt and oil: poured in place over the bowl ---
    Ref<GameObject> salt_main = common::group(world, "Salt_Main", kOffScreen);
    Ref<GameObject> oil_main = common::group(world, "Oil_Main", kOffScreen);
    Ref<GameObject> milk_main = common::group(world, "Milk_Main", kOffScreen);

    auto butter_drop = butter.item->add_component<Collider_Script_Butter_Donut_Making_2_KX>();
    butter_drop->Game_Object = "Butter";
    butter_drop->Col_Game_Object = "Bowl_Place";
    // The same hand then shows the salt the way: it waits where the butter waited.
    butter_drop->Hand = hand_butter;
    butter_drop->Anim_item = butter_melt;
    butter_drop->Active_Item = c->Butter_Active;
    butter_drop->Next_item = salt_main;
    butter_drop->x_pos = kBowlPlace.x;
    butter_drop->y_pos = kBowlPlace.y;

    auto bottle = [&](const char* name, const char* sprite_name, float height, Ref<GameObject> group,
                      Ref<GameObject> anim, const char* sound_clip, Ref<GameObject> current_hand,
                      Ref<GameObject> next_group, Ref<GameObject> next_hand, Ref<engine::AudioSource> next_prompt) {
        Ref<GameObject> item =
            sprite(world, name, sprite_name, {kWaitX, kCounterTop + height / 2, kItemZ}, kItemOrder, group);
        item->tag = "drag_item";
        kit::box(item, {0.9f, height, 4}, false);
        item->add_component<Drag_Item_Donut_Making_2_KX>()->Hand = current_hand;
        auto pour_in = item->add_component<Bottle_Coll>();
        pour_in->Game_Object = name;
        pour_in->Col_Game_Object = "Bowl_Place";
        pour_in->Active_Anim = anim;
        pour_in->Current_Indication = current_hand;
        pour_in->Next_item = next_group;
        pour_in->Next_Indication = next_hand;
        pour_in->Next_Prompt = next_prompt;
        Ref<GameObject> sound_object = common::group(world, std::string(name) + "_Sound", {0, 0, 0}, group);
        auto s = sound_object->add_component<engine::AudioSource>();
        s->clip = sound_clip;
        s->play_on_awake = true;
        sound_object->set_active(false);
        pour_in->Sound_S = sound_object;
        return item;
    };
    Ref<GameObject> hand_oil = drag_hint(world, "Hand_Oil", oil_main, false);
    Ref<GameObject> hand_milk = drag_hint(world, "Hand_Milk", milk_main, false);
    Ref<GameObject> salt_anim =
        bottle_pour_anim(world, "Salt_Pour_Anim", "salt_bottle", {0.2f, 1.1f, 0}, 120, {-0.45f, 0.72f, 0},
                         "particle_salt", "", "layer_salt", kLayerY + 0.1f, kLayerOrder + 2, in_bowl);
    Ref<GameObject> oil_anim =
        bottle_pour_anim(world, "Oil_Pour_Anim", "oil_bottle", {0.3f, 1.3f, 0}, 110, {-0.73f, 0.92f, 0}, "particle_oil",
                         "stream_oil", "layer_oil", kLayerY - 0.05f, kLayerOrder + 3, in_bowl);
    bottle("Salt_Bottle", "salt_bottle", 1.6f, salt_main, salt_anim, "pour_powder", hand_butter, oil_main, hand_oil,
           vo_add_oil);
    bottle("Oil_Bottle", "oil_bottle", 2.3f, oil_main, oil_anim, "pour_liquid", hand_oil, milk_main, hand_milk,
           vo_add_milk);

    // --- milk ---
    Carried milk = carried(world, "milk_pack", "milk_bottle", {kWaitX, kCounterTop + 1.1f, 0}, {1.2f, 2.2f, 4},
                           milk_main, hand_milk);
    c->Milk_Pack = milk.item;
    parks<Collider_Script_Donut_Making_2_KX, Till_Script_Donut_Making_KX>(milk.item, hand_milk, till, 0.3f, 1.0f);
    c->Milk_Particle = pour(world, "Milk_Particle", "particle_milk", {-0.7f, 0.9f, 0}, "stream_milk");
    c->Milk_in_Bowl =
        bowl_layer(world, "Milk_in_Bowl", "layer_milk", {kBowlPlace.x, kLayerY - 0.1f, 0}, kLayerOrder + 4, in_bowl);

    // --- sugar ---
    c->Sugar_Main = common::group(world, "Sugar_Main", kOffScreen);
    c->Hand_Sugar = drag_hint(world, "Hand_Sugar", c->Sugar_Main, false);
    Carried sugar = carried(world, "Sugar_coll", "sugar_bag", {kWaitX, kCounterTop + 1.0f, 0}, {1.6f, 2.0f, 4},
                            c->Sugar_Main, c->Hand_Sugar);
    c->Sugar_Coll = sugar.item;
    c->Sugar_Coll->component<engine::BoxCollider>()->set_enabled(false);
    c->Sugar_in_Pot = sprite(world, "Sugar_in_Pot", "sugar_in_bag", {0, 0.86f, 0}, kItemOrder + 1, sugar.item);
    parks<Collider_Script_Donut_Making_2_KX, Till_Script_Donut_Making_KX>(sugar.item, c->Hand_Sugar, till, 0.4f, 1.0f);
    c->Sugar_Particle = pour(world, "Sugar_Particle", "particle_sugar", {-0.49f, 1.1f, 0});
    c->Sugar_Layer_in_Blenbder = bowl_layer(world, "Sugar_Layer_in_Blenbder", "layer_sugar",
                                            {kBowlPlace.x - 0.2f, kLayerY + 0.02f, 0}, kLayerOrder + 5, in_bowl);

    // --- flour, on a big spoon: it turns with a tilt, but pours on a tap ---
    c->Flour_Main = common::group(world, "Flour_Main", kOffScreen);
    c->Hand_Flour = drag_hint(world, "Hand_Flour", c->Flour_Main, false);
    Carried spoon = carried(world, "Flour_Spoon_Coll", "flour_spoon_empty", {kWaitX, kCounterTop + 0.45f, 0},
                            {2.6f, 0.9f, 4}, c->Flour_Main, c->Hand_Flour);
    c->Flour_Spoon = spoon.item;
    c->Flour_In_Spoon = sprite(world, "Flour_In_Spoon", "flour_in_spoon", {0, 0, 0}, kItemOrder + 1, spoon.item);
    parks<Collider_Script_Donut_Making_2_KX, Till_Script_Donut_Making_KX>(
        spoon.item, c->Hand_Flour, tap_to_pour_hint(world, spoon.item), 0.2f, 0.5f);
    c->Flour_Particle = pour(world, "Flour_Particle", "particle_flour", {-0.8f, 0.4f, 0});
    c->Flour_Layer_In_bowl = bowl_layer(world, "Flour_Layer_In_bowl", "layer_flour",
                                        {kBowlPlace.x + 0.15f, kLayerY + 0.04f, 0}, kLayerOrder + 6, in_bowl);

    // --- baking soda: taps only ---
    c->Baking_Soda_Main = common::group(world, "Baking_Soda_Main", kOffScreen);
    Ref<GameObject> hand_soda = drag_hint(world, "Hand_Baking_Soda", c->Baking_Soda_Main, true);
    Carried soda = carried(world, "Baking_Soda_coll", "baking_soda_box", {kWaitX, kCounterTop + 0.8f, 0},
                           {1.2f, 1.6f, 4}, c->Baking_Soda_Main, hand_soda);
    c->Baking_Soda_Coll = soda.item;
    c->Baking_Soda_In_Box =
        sprite(world, "Baking_Soda_In_Box", "baking_soda_in_box", {0, 0.57f, 0}, kItemOrder + 1, soda.item);
    parks<Collider_Script_Donut_Making_2_KX, Till_Script_Donut_Making_KX>(
        soda.item, hand_soda, tap_to_pour_hint(world, soda.item), 0.3f, 0.9f);
    c->Baking_Soda_Particle = pour(world, "Baking_Soda_Particle", "particle_sugar", {-0.39f, 0.95f, 0});
    c->Baking_Soda_In_Bowl = bowl_layer(world, "Baking_Soda_In_Bowl", "layer_soda",
                                        {kBowlPlace.x - 0.1f, kLayerY + 0.06f, 0}, kLayerOrder + 7, in_bowl);

    // --- grain flour ---
    c->Flour_Box_Main = common::group(world, "Flour_Box_Main", kOffScreen);
    Ref<GameObject> hand_grain = drag_hint(world, "Hand_Grain_Flour", c->Flour_Box_Main, true);
    Carried grain = carried(world, "Flour_Box_Coll", "grain_flour_bag", {kWaitX, kCounterTop + 1.05f, 0},
                            {1.7f, 2.1f, 4}, c->Flour_Box_Main, hand_grain);
    c->Flour_Box_Coll = grain.item;
    c->Flour_Box_Coll->component<engine::BoxCollider>()->set_enabled(false);
    parks<Collider_Script_Donut_Making_2_KX, Till_Script_Donut_Making_KX>(grain.item, hand_grain, till, 0.4f, 1.0f);
    c->Flour_Box_Particle = pour(world, "Flour_Box_Particle", "particle_flour", {-0.58f, 1.1f, 0});
    c->Flour_Box_Particle->component<engine::ParticleSystem>()->start_color = {0.8f, 0.62f, 0.4f, 1};
    c->Flour_Box_In_Bowl = bowl_layer(world, "Flour_Box_In_Bowl", "layer_grain",
                                      {kBowlPlace.x + 0.2f, kLayerY + 0.06f, 0}, kLayerOrder + 8, in_bowl);

    // --- eggs: carried one by one over the bowl, then cracked with the button ---
    c->Egg_Main_Plate = common::group(world, "Egg_Main_Plate", kOffScreen);
    sprite(world, "Egg_Plate", "egg_plate", {kWaitX, kCounterTop + 0.3f, 0}, kItemOrder - 2, c->Egg_Main_Plate);
    c->Hand_Egg_1 = drag_hint(world, "Hand_Egg_1", c->Egg_Main_Plate, false, {kWaitX - 0.8f, 0.0f, -3});
    Ref<GameObject> egg_whole = sprite(world, "Egg_Anim_1", "egg", {kBowlPlace.x, kBowlPlace.y, -1}, 29);
    {
        auto w = clip("wobble", 1.0f, true);
        track(*w, "", AnimProperty::LocalEulerZ, {{0, -6}, {0.5f, 6}, {1.0f, -6}});
        animator(egg_whole, w, true);
    }
    egg_whole->set_active(false);
    c->Egg_Anim_1 = egg_whole;
    // The crack button comes up with its hint hand, once the egg has been held over the bowl a
    // moment, and goes with it: a child who taps at once cracks nothing yet, and the hand never
    // points at a button that has already gone.
    c->Hand_Egg_Btn = tap_hint(world, "Hand_Egg_Btn", {kCrackAt.x, kCrackAt.y, -3}, {}, false);
    Ref<GameObject> crack = sprite(world, "Egg_Btn", "btn_crack", {kCrackAt.x, kCrackAt.y, -1}, 110, c->Hand_Egg_Btn);
    kit::box(crack, {1.5f, 1.5f, 4}, false);
    {
        Ref<Donut_Making_2_Main_KX> ctl = c;
        crack->add_component<World_Tap_Button>()->on_tap = [ctl] {
            if (auto* k = ctl.try_get()) k->start_step("Egg_Btn");
        };
    }

    Ref<GameObject> crack_anim = common::group(world, "Egg_Anim_2", {0, 0, 0}, in_bowl);
    sprite(world, "Shell_Top", "egg_cracked_top", {kBowlPlace.x, kBowlPlace.y + 0.2f, 0}, 29, crack_anim);
    sprite(world, "Shell_Bottom", "egg_cracked_half", {kBowlPlace.x, kBowlPlace.y - 0.2f, 0}, 29, crack_anim);
    sprite(world, "Yolk", "egg_yolk", {kBowlPlace.x, kBowlPlace.y, 0}, kLayerOrder + 12, crack_anim);
    {
        auto k = clip("crack", 1.0f, false);
        track(*k, "Shell_Top", AnimProperty::LocalPositionX, {{0, kBowlPlace.x}, {0.6f, kBowlPlace.x - 0.7f}});
        track(*k, "Shell_Top", AnimProperty::LocalPositionY, {{0, kBowlPlace.y + 0.2f}, {0.6f, kBowlPlace.y + 0.6f}});
        track(*k, "Shell_Top", AnimProperty::LocalEulerZ, {{0, 0}, {0.6f, 35}});
        track(*k, "Shell_Top", AnimProperty::Active, {{0, 1}, {0.85f, 0}});
        track(*k, "Shell_Bottom", AnimProperty::LocalPositionX, {{0, kBowlPlace.x}, {0.6f, kBowlPlace.x + 0.7f}});
        track(*k, "Shell_Bottom", AnimProperty::LocalEulerZ, {{0, 0}, {0.6f, -30}});
        track(*k, "Shell_Bottom", AnimProperty::Active, {{0, 1}, {0.85f, 0}});
        track(*k, "Yolk", AnimProperty::LocalPositionY,
              {{0, kBowlPlace.y}, {0.25f, kBowlPlace.y}, {0.9f, kLayerY + 0.1f}});
        track(*k, "Yolk", AnimProperty::LocalScaleX, {{0, 0.5f}, {0.9f, 1}});
        track(*k, "Yolk", AnimProperty::LocalScaleY, {{0, 0.5f}, {0.9f, 0.8f}});
        // The falling yolk becomes the egg lying in the bowl, which shows as the crack ends.
        track(*k, "Yolk", AnimProperty::Active, {{0, 1}, {0.95f, 0}});
        animator(crack_anim, k, true);
    }
    crack_anim->set_active(false);
    c->Egg_Anim_2 = crack_anim;
    // The hint for each egg after the first: it comes with the cracked egg before it in the bowl.
    std::vector<Ref<GameObject>> egg_hands{c->Hand_Egg_1};
    for (int i = 0; i < 3; ++i) {
        Ref<GameObject> in = common::group(world, "Egg_In_Bowl_" + std::to_string(i + 1), {0, 0, 0}, in_bowl);
        // Side by side, each at half size, so every cracked egg can be seen.
        Ref<GameObject> egg = sprite(world, "Egg_In_Bowl_" + std::to_string(i + 1) + "_Egg", "layer_egg",
                                     {kBowlPlace.x - 0.7f + 0.7f * i, kLayerY + 0.1f, 0}, kLayerOrder + 9 + i, in);
        egg->transform().set_local_scale({0.5f, 0.6f, 1});
        if (i < 2)
            egg_hands.push_back(
                drag_hint(world, "Hand_Egg_" + std::to_string(i + 2), in, true, {kWaitX + 0.8f * i, 0.0f, -3}));
        in->set_active(false);
        c->Egg_in_bowl.push_back(in);
    }
    for (int i = 0; i < 3; ++i) {
        std::string name = "Egg_" + std::to_string(i + 1);
        Ref<GameObject> egg =
            sprite(world, name, "egg", {kWaitX - 0.8f + 0.8f * i, kCounterTop + 0.95f, kItemZ}, 24, c->Egg_Main_Plate);
        egg->tag = "egg";
        kit::box(egg, {0.8f, 1.0f, 4}, false)->set_enabled(i == 0);
        egg->add_component<Drag_Item_Donut_Making_2_KX>()->Hand = egg_hands[i];
        auto drop = egg->add_component<Collider_Script_Egg_Donut_Making_2_KX>();
        drop->Game_Object = name;
        drop->Col_Game_Object = "Bowl_Place";
        drop->Hand = egg_hands[i];
        drop->Anim_item = egg_whole;
        drop->Hand_Egg_Btn = c->Hand_Egg_Btn;
        drop->egg_break_s = c->egg_break_s;
        c->Egg_in_plate.push_back(egg);
    }

    // --- water, twice ---
    auto jug = [&](const char* group_name, const char* jug_name, const char* full_sprite, const char* half_sprite,
                   int n) {
        Ref<GameObject> group = common::group(world, group_name, kOffScreen);
        Ref<GameObject> hand = drag_hint(world, n == 1 ? "Hand_Water_Jug" : "Hand_Water_Jug_2", group, false);
        Ref<GameObject> item = common::group(world, jug_name, {kWaitX, kCounterTop + 1.1f, kItemZ}, group);
        item->tag = "drag_item";
        kit::box(item, {2.0f, 2.2f, 4}, false);
        item->add_component<Drag_Item_Donut_Making_2_KX>()->Hand = hand;
        auto receiver = item->add_component<Col_Jug_water>();
        receiver->Game_Object = jug_name;
        receiver->Col_Game_Object = "Bowl_Place";
        receiver->Hand = hand;
        receiver->till_indication = till;
        receiver->x_pos = 0.3f;
        receiver->y_pos = 1.2f;
        item->add_component<Till_Script_Donut_Making_KX>()->set_enabled(false);
        std::string suffix = n == 1 ? "" : "_2";
        Ref<GameObject> full = sprite(world, "Water_Full_In_Jug" + suffix, full_sprite, {0, 0, 0}, 45, item);
        Ref<GameObject> half = sprite(world, "Water_Half_In_Jug" + suffix, half_sprite, {0, 0, 0}, 45, item);
        auto slosh = clip("slosh", 0.6f, false);
        track(*slosh, "", AnimProperty::LocalScaleY, {{0, 1}, {0.2f, 0.96f}, {0.4f, 1.02f}, {0.6f, 1}});
        animator(half, slosh, true);
        half->set_active(false);
        Ref<GameObject> particle =
            pour(world, "Water_Particle" + suffix, "particle_drop", {-0.64f, 0.45f, 0}, "stream_water");
        return std::tuple{group, item, hand, full, half, particle};
    };
    std::tie(c->Water_Main, c->Jug_coll, c->Hand_Water_Jug, c->Water_Full_In_Jug, c->Water_Half_In_Jug,
             c->Water_Particle) = jug("Water_Main", "jug_All_Items", "water_jug", "water_jug_half", 1);
    std::tie(c->Water_Main_2, c->Jug_coll_2, c->Hand_Water_Jug_2, c->Water_Full_In_Jug_2, c->Water_Half_In_Jug_2,
             c->Water_Particle_2) = jug("Water_Main_2", "jug_All_Items_2", "water_jug_2", "water_jug_2_half", 2);
    c->Water_In_Bowl = bowl_layer(world, "Water_In_Bowl", "layer_water", {kBowlPlace.x, kLayerY - 0.05f, 0},
                                  kLayerOrder + 13, in_bowl);
    // The second water lies on the first mixture and is beaten into it.
    c->Water_In_Bowl_2 =
        bowl_layer(world, "Water_In_Bowl_2", "layer_water", {kBowlPlace.x, kLayerY + 0.1f, 0}, kBatterOrder + 1, {});
    {
        auto mix = clip("mix_in", kMixSeconds, false);
        track(*mix, "", AnimProperty::LocalScaleX, {{0, 1}, {kMixSeconds * 0.6f, 0.5f}});
        track(*mix, "", AnimProperty::LocalScaleY, {{0, 1}, {kMixSeconds * 0.6f, 0}});
        animator(c->Water_In_Bowl_2, mix, false);
    }

    // --- mixing: the batter in the bowl and its two passes ---
    Ref<GameObject> batter_1 = sprite(world, "Anim_1", "batter_1", {kBowlPlace.x, kLayerY, 0}, kBatterOrder);
    {
        auto first = clip("first_pass", kMixSeconds, false);
        first->sprites.push_back({"", {{0, "batter_1"}, {kMixSeconds * 0.6f, "batter_2"}}});
        track(*first, "", AnimProperty::LocalScaleX, {{0, 0.3f}, {0.3f, 0.9f}, {kMixSeconds, 1}});
        track(*first, "", AnimProperty::LocalScaleY, {{0, 0.3f}, {0.3f, 0.9f}, {kMixSeconds, 1}});
        track(*first, "", AnimProperty::LocalEulerZ, {{0, 0}, {1, 4}, {2, -4}, {3, 4}, {4, -4}, {kMixSeconds, 0}});
        first->events.push_back({0.3f, "Deactive_item_In_Bowl"});
        first->events.push_back({kMixSeconds, "Deactive_Drag_Beater_Machine"});
        animator(batter_1, first, false);
        batter_1->add_component<Mixture_In_Bowl_Anim_Script>();
    }
    batter_1->set_active(false);
    c->Anim_1 = batter_1;
    Ref<GameObject> batter_2 = sprite(world, "Anim_2_Mixture", "batter_2", {kBowlPlace.x, kLayerY, 0}, kBatterOrder);
    {
        auto second = clip("second_pass", kMixSeconds, false);
        second->sprites.push_back(
            {"", {{0, "batter_2"}, {kMixSeconds * 0.4f, "batter_3"}, {kMixSeconds * 0.85f, "dough_ball"}}});
        track(*second, "", AnimProperty::LocalEulerZ, {{0, 0}, {1, -4}, {2, 4}, {3, -4}, {4, 4}, {kMixSeconds, 0}});
        track(*second, "", AnimProperty::LocalPositionY,
              {{0, kLayerY}, {kMixSeconds * 0.8f, kLayerY}, {kMixSeconds * 0.85f, kLayerY + 0.05f}});
        second->events.push_back({0.3f, "Deactive_item_2_In_Bowl"});
        second->events.push_back({kMixSeconds, "Deactive_Drag_2_Beater_Machine"});
        animator(batter_2, second, false);
        batter_2->add_component<Mixture_In_Bowl_Anim_Script>();
    }
    batter_2->set_active(false);

    Bar first_bar = mixing_bar(world, "First_Loading_Panel", "First_Loading_Bar_Front");
    Bar second_bar = mixing_bar(world, "Second_Loading_Panel", "Second_Loading_Bar_Front");
    c->First_Loading_Panel = first_bar.panel;
    c->First_Loading_Bar_Front = first_bar.front;
    c->Second_Loading_Panel = second_bar.panel;
    c->Second_Loading_Bar_Front = second_bar.front;

    // --- the beater ---
    Ref<GameObject> beater = sprite(world, "Beater_Machine", "beater_body", kBeaterParked, 60);
    kit::box(beater, {1.6f, 3.0f, 4}, false);
    auto own_hum = beater->add_component<engine::AudioSource>();
    own_hum->clip = "beater_loop";
    own_hum->loop = true;
    beater->add_component<Drag_Generic_Pasta_Making_Ingrediant>();
    // The whisks go down behind the bowl's front wall.
    Ref<GameObject> whisk = sprite(world, "Beater_Coll", "beater_whisks", {0, 0, 0.5f}, kBowlFrontOrder - 2, beater);
    kit::box(whisk, {0.8f, 0.8f, 4}, true, {0, -1.0f, 0});
    {
        auto spin = clip("spin", 0.12f, true);
        spin->sprites.push_back({"", {{0, "beater_whisk_spin"}, {0.06f, "beater_whisks"}}});
        animator(whisk, spin, false);
    }
    auto beating = whisk->add_component<Beater_Coll_Making_2>();
    beating->Game_Object = "Beater_Coll";
    beating->Col_Game_Object = "Bowl_Mix_Area";
    beating->Animation_in_Bowl = batter_1;
    beating->Animation_2_in_Bowl = batter_2;
    c->Beater_Machine = beater;
    c->Beater_Coll = whisk;

    c->All_Particle = {c->Milk_Particle,      c->Sugar_Particle,  c->Flour_Particle, c->Baking_Soda_Particle,
                       c->Flour_Box_Particle, c->Peanut_Particle, c->Water_Particle, c->Water_Particle_2};

    // --- the Next button ---
    Ref<GameObject> canvas = common::canvas(world);
    // Above the bowl, clear of the dough ball.
    Ref<GameObject> next = kit::next_button(world, canvas, kNextY);
    common::on_click(next, common::call(c, &Donut_Making_2_Main_KX::Next_Btn_F));
    c->Next_Btn = next;
}

}  // namespace game::scenes
