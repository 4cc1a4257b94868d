// "6_Vegetable_Cutting": a cutting board on the counter. First an onion: its skin is swiped off,
// a touch lays it on its side and the knife comes; nine strokes down the marked lines slice it.
// The onion's things slide away to the right and a tomato comes in from the left: its stalk is
// swiped off, the knife comes, and seven strokes slice it. Then the Next button goes on to the
// sauce. The knife with its bars of marks is the kit's (kit_knife.h); the rest is this table
// of the two stages.
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "game/core/layers.h"
#include "game/core/next_btn_pasta.h"
#include "game/core/scene_names.h"
#include "game/core/scene_parts.h"
#include "game/interaction/kit_knife.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/kit_station.h"
#include "game/kitchens/cutting/berry_cutting_main.h"
#include "game/kitchens/cutting/berry_flower_swipe.h"
#include "game/kitchens/cutting/controller.h"
#include "game/kitchens/cutting/drag_main_knife_onion.h"
#include "game/kitchens/cutting/for_count_handler.h"
#include "game/kitchens/cutting/knife_coll_onion.h"
#include "game/kitchens/cutting/onion_cutting_main.h"
#include "game/kitchens/cutting/tomato_flower_swipe.h"
#include "game/kitchens/cutting/tomato_rotate_swipe.h"
#include "game/core/scene_builders.h"

namespace game::scenes {

namespace {

// --- layout (world units) ---
// The board lies on the counter left of the middle; the knife rests on its right, tip down.
constexpr Vec3 kBoard{-0.6f, -1.75f, 10};
constexpr Vec3 kKnifeRest{3.7f, -0.5f, -1};
// The onion's things leave to the right; the tomato's wait on the left until they come in.
constexpr Vec3 kTomatoWaits{-10, 0, 0};
// The parts of a vegetable that are swiped or touched lie under the knife and over the board.
constexpr float kPartZ = 0;
constexpr float kHintZ = -3;

// How a vegetable's part comes off before the knife comes: the onion's skin is swiped off, which
// makes the onion touchable, and a touch lays it on its side; the tomato's stalk is pulled off.
enum class Swipes { Peel_And_Turn, Pull_Stalk };

using Items = Ref<GameObject> Cutting_Scene_Main::*;

// One stage: its group and number, and its vegetable, how it is cut, its pictures and the part
// that is swiped off it first.
struct Vegetable {
    const char* group{};
    Items group_field{};
    int stage{};
    // Where the group waits until its stage starts, and whether it is hidden until then (the
    // first is there from the start).
    Vec3 waits{};
    bool hidden = false;
    Swipes swipes{};
    // The stage's knife, put away after its last cut (the last stage's only).
    Items knife_field = nullptr;
    const char* name{};
    // The vegetable before and while it is cut, and its cut-up picture.
    const char* body{};
    const char* done{};
    float scale = 1;
    // The body's turn while it is cut: the onion lies on its side, just short of a quarter turn
    // (as the knife, kit_knife.cpp).
    float angle = 0;
    engine::Vec2 body_half{};
    kit::CutsDef cuts{};
    // What is swiped off first, drawn over the whole vegetable in its frame, and its touch box there.
    const char* part{};
    const char* part_sprite{};
    Vec3 part_box{};
    Vec3 part_box_center{};
    // The pieces that fly off when the part is swiped: sprite, where to and turn.
    const char* flake_sprite{};
    std::vector<Vec3> flakes{};
    // Where the swipe hint starts and ends, from the vegetable's centre.
    Vec3 swipe_from{}, swipe_to{};
    // Spoken as the stage starts, for the swipe, and when the knife comes.
    const char* swipe_prompt{};
    const char* cut_prompt{};
};

// Cut x positions, from the left, a fixed step apart around `middle`.
std::vector<float> cut_x(int count, float step, float middle) {
    std::vector<float> x;
    float first = middle - step * static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) x.push_back(first + step * static_cast<float>(i));
    return x;
}

// clang-format off
const Vegetable kOnion{
    .group = "Onion_Items", .group_field = &Cutting_Scene_Main::Onion_Items, .stage = 1, .swipes = Swipes::Peel_And_Turn,
    .name = "Onion", .body = "onion_peeled", .done = "onion_sliced", .angle = 88,
    .body_half = {0.75f, 0.94f},
    .cuts = {.at = {-0.9f, -0.95f, kPartZ}, .x = cut_x(9, 0.15f, 0.08f), .top = 1.0f, .bottom = -1.0f},
    .part = "Onion_Skin", .part_sprite = "onion_whole", .part_box = {1.9f, 1.9f, 4},
    .flake_sprite = "onion_skin_flake", .flakes = {{-1.6f, 1.2f, 40}, {1.7f, 1.0f, -35}, {0.3f, 1.9f, 15}},
    .swipe_from = {-0.7f, 0.5f, 0}, .swipe_to = {1.2f, 1.0f, 0},
    .swipe_prompt = "vo_peel_the_onion", .cut_prompt = "vo_cut_the_onion"};
const Vegetable kTomato{
    .group = "Tomato_Items", .group_field = &Cutting_Scene_Main::Tomato_Items, .stage = 2, .waits = kTomatoWaits, .hidden = true,
    .swipes = Swipes::Pull_Stalk, .knife_field = &Cutting_Scene_Main::Tomato_Knife,
    .name = "Tomato", .body = "tomato_no_stem", .done = "tomato_sliced", .scale = 1.4f,
    .body_half = {0.9f, 0.72f},
    .cuts = {.at = {-0.9f, -1.0f, kPartZ}, .x = cut_x(7, 0.22f, 0.05f), .top = 0.9f, .bottom = -0.9f},
    .part = "Tomato_Stem", .part_sprite = "tomato_stem", .part_box = {0.8f, 0.5f, 4}, .part_box_center = {0, 0.55f, 0},
    .flake_sprite = "tomato_stem", .flakes = {{1.4f, 2.2f, -160}},
    .swipe_from = {0, 0.85f, 0}, .swipe_to = {1.3f, 1.6f, 0},
    .swipe_prompt = "vo_pull_off_the_stalk", .cut_prompt = "vo_cut_the_tomato"};
// clang-format on
// The stages in their order.
const Vegetable* const kStages[] = {&kOnion, &kTomato};

struct Stage {
    Ref<GameObject> group, picture_0, part, hand, knife_hint, knife;
};

// The pieces flying off a swiped part, shown by its swipe.
Ref<GameObject> flying_pieces(World& world, const Vegetable& v, Ref<GameObject> parent) {
    Ref<GameObject> anim = common::group(world, std::string(v.part) + "_Anim", v.cuts.at, parent);
    std::vector<engine::FloatTrack> tracks;
    for (std::size_t i = 0; i < v.flakes.size(); ++i) {
        std::string name = "Piece_" + std::to_string(i + 1);
        Ref<GameObject> piece = sprite(world, name, v.flake_sprite, {}, layers::Item + 2, anim);
        piece->transform().set_local_scale({v.scale, v.scale, 1});
        Vec3 to = v.flakes[i];
        tracks.push_back(track(AnimProperty::LocalPositionX, {{0, 0}, {0.9f, to.x}}, name));
        tracks.push_back(track(AnimProperty::LocalPositionY, {{0, 0.3f}, {0.9f, to.y}}, name));
        tracks.push_back(track(AnimProperty::LocalEulerZ, {{0, 0}, {0.9f, to.z}}, name));
        tracks.push_back(track(AnimProperty::ColorA, {{0, 1}, {0.6f, 1}, {0.9f, 0}}, name));
    }
    common::animator(anim, kit::once_clip("fly_off", 0.9f, tracks));
    anim->set_active(false);
    return anim;
}

// A stage's vegetable with the part swiped off it, its hint, and the knife with its hint.
Stage stage(World& world, const Vegetable& v, Ref<GameObject> group) {
    Stage s;
    s.group = group;
    std::string name = v.name;
    kit::prompt(world, {.name = v.swipe_prompt, .clip = v.swipe_prompt, .parent = group, .on_show = true});

    s.picture_0 = sprite(world, name, v.body, v.cuts.at, layers::Item, group);
    s.picture_0->transform().set_local_scale({v.scale, v.scale, 1});
    s.part = sprite(world, v.part, v.part_sprite, v.cuts.at, layers::Item + 1, group);
    s.part->transform().set_local_scale({v.scale, v.scale, 1});
    kit::box(s.part, {.size = v.part_box, .center = v.part_box_center});

    // A hand that swipes the part off, up and to the right.
    Vec3 from = v.cuts.at + v.swipe_from, to = v.cuts.at + v.swipe_to;
    s.hand = kit::hint(world, {.name = "Hand_" + name,
                               .parent = group,
                               .shown = true,
                               .at = {from.x, from.y, kHintZ},
                               .to = {to.x, to.y, kHintZ}});
    kit::point_at(s.hand, s.part);

    // The knife's hint, shown when the knife comes: the first cut's guide and "Cut the onion!" or
    // "Cut the tomato!".
    s.knife_hint = common::group(world, name + "_Knife_Indication", {}, group);
    kit::prompt(world, {.name = v.cut_prompt, .clip = v.cut_prompt, .parent = s.knife_hint, .on_show = true});
    s.knife_hint->set_active(false);

    std::vector<kit::CutDef> cuts = kit::cut_pictures(world, {.name = name,
                                                              .parent = group,
                                                              .whole = s.picture_0,
                                                              .cuts = v.cuts,
                                                              .sprite = v.body,
                                                              .angle = v.angle,
                                                              .scale = v.scale,
                                                              .body = v.body_half,
                                                              .done_sprite = v.done});
    kit::Knife made = kit::knife<Drag_Main_Knife_Onion, Knife_Coll_1_Onion>(
        world, {.name = name, .parent = group, .at = kKnifeRest, .cuts = cuts, .hint = s.knife_hint});
    // It waits hidden until the swipes bring it.
    made.knife->set_active(false);
    s.knife = made.knife;
    return s;
}

// The onion: its skin is swiped off, which makes the onion touchable; the touch lays it on its
// side and brings the knife.
void onion_swipes(World& world, const Vegetable& v, const Stage& s, Ref<engine::AudioSource> swish) {
    auto skin = s.part->add_component<Tomato_Flower_Swipe>();
    skin->Anim_Object = flying_pieces(world, v, s.group);
    skin->Next_Item_BoxCollider = s.picture_0;
    skin->Hand = s.hand;
    skin->Swipe_s = swish;

    kit::box(s.picture_0, {.size = {0, 0, 0}});
    auto turn = s.picture_0->add_component<Tomato_Rotate_Swipe>();
    turn->Rotate_Z = v.angle;
    turn->Hand = s.hand;
    turn->Swipe_s = swish;
    turn->Knife_Indication = s.knife_hint;
    turn->Knife_Main = s.knife;
}

// The tomato: its stalk is swiped off, which brings the knife.
void tomato_swipes(World& world, const Vegetable& v, const Stage& s, Ref<engine::AudioSource> swish) {
    auto stalk = s.part->add_component<Berry_Flower_Swipe>();
    stalk->Anim_Object = flying_pieces(world, v, s.group);
    stalk->Hand = s.hand;
    stalk->Swipe_s = swish;
    auto starter = s.group->add_component<Berry_Cutting_Main>();
    starter->Knife_Main = s.knife;
    starter->Knife_Indication = s.knife_hint;
}

}  // namespace

void build_Vegetable_Cutting(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg"});
    sprite(world, "Cutting_Board", "cutting_board", kBoard, layers::Backdrop + 1);
    Ref<engine::AudioSource> swish = common::sound(world, {.name = "Swipe_s", .clip = "whoosh"});

    std::vector<Stage> stages;
    for (const Vegetable* v : kStages) {
        Ref<GameObject> items = common::group(world, v->group, v->waits);
        items->add_component<For_Count_Handler>()->Assingn_No = v->stage;
        // The onion's stage starts as the scene opens; the tomato's starter comes with its stalk.
        if (v->swipes == Swipes::Peel_And_Turn) items->add_component<Onion_Cutting_Main>();
        stages.push_back(stage(world, *v, items));
        switch (v->swipes) {
            case Swipes::Peel_And_Turn:
                onion_swipes(world, *v, stages.back(), swish);
                break;
            case Swipes::Pull_Stalk:
                tomato_swipes(world, *v, stages.back(), swish);
                break;
        }
        if (v->hidden) items->set_active(false);
    }

    // High on the right, clear of the cut tomato.
    Ref<GameObject> next = kit::next_to(world, {.canvas = room.canvas, .y = 170, .scene = scene::Sauce_Making});

    Ref<GameObject> controller = world.create("Cutting_Scene_Main");
    auto main = controller->add_component<Cutting_Scene_Main>();
    for (std::size_t i = 0; i < std::size(kStages); ++i) {
        main.get().*kStages[i]->group_field = stages[i].group;
        if (kStages[i]->knife_field) main.get().*kStages[i]->knife_field = stages[i].knife;
    }
    main->Next_Btn = next;
    main->Celebration_S = common::sound(world, {.name = "Celebration_S", .clip = "celebration_2", .parent = controller});
}

}  // namespace game::scenes
