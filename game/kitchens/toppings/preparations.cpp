#include "game/kitchens/toppings/preparations.h"

#include <string>

#include "game/core/scene_parts.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/world_tap_button.h"

namespace game::scenes::toppings {

namespace {

using common::track;
using engine::AnimProperty;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using engine::World;
using Objects = std::vector<Ref<GameObject>>;
using Pops = Pop_Handler_Topping_Scene;
using Choices = Shape_Select_Small_Grid_Topping;
using Field = Ref<GameObject> Pops::*;

// --- layout (world units, on a card) ---
// Pop-ups open on the left of the table, where the grids were, and the plate waits beside
// them (grids.cpp moves it 2 to the right), so the dish stays in view.
constexpr Vec3 kPopUp{-2.2f, 0.3f, 0};
constexpr float kPopUpScale = 0.65f;
// A card takes the touches over it.
constexpr Vec3 kCardBox{8, 5, 4};
// Pop-up cards and what lies on them (the meat at 18, set by its reset).
constexpr int kCardOrder = 14, kToolOrder = 16, kFoodOrder = 18, kOverFoodOrder = 20, kKnifeOrder = 22;
// How long a side of meat and the corn cook, and how long a cut takes: a cut meat's plate comes
// back 3.5 s after the meat is done, as the knife finishes.
constexpr float kCookSeconds = 3.0f;
constexpr float kCutSeconds = 4.0f;
// The whole falls apart into this many pieces, drawn larger than on the dish.
constexpr int kCutPieces = 5;
constexpr float kCutPieceScale = 1.8f;

// A card that cooks: its pan or pot with its sound, and the progress that fills over
// kCookSeconds and then calls `event`. A meat lies in the pan and has a flip button with its hand.
struct CookDef {
    // "Beef": Beef_Bake_Pop_Up, Beef_Front_Loading, ...; none: the topping is only cut.
    std::string prefix{};
    std::string tool{}, tool_sprite{};
    Vec3 tool_at{};
    std::string sound{};
    std::string event{};
    Field card = nullptr, progress = nullptr;
    // The meat, the flip button's press, and the handler's fields of them.
    std::string meat{};
    void (Pops::*flip)() = nullptr;
    Field piece = nullptr, button = nullptr, hand = nullptr;
};
// A card on which the knife chops the whole into the pieces of the chosen cut.
struct CutDef {
    std::string name{}, whole{}, piece{};
    std::string prompt{};
    // The handler's field, for a cut that follows a cooking.
    Field card = nullptr;
    // The pieces whose picture follows the chosen cut, and the whole whose colour does.
    Objects Choices::*pieces = nullptr;
    Objects Choices::*wholes = nullptr;
};
struct PreparationDef {
    CookDef cook{};
    CutDef cut{};
};

constexpr Vec3 kPan{-0.6f, 0.1f, 0};
// clang-format off
// In the order of the choice table's pop-up entries: a row's cooking card, then its cutting card.
const std::vector<PreparationDef> kPreparations{
    {.cook = {.prefix = "Beef", .tool = "Grill_Pan", .tool_sprite = "grill_pan", .tool_at = kPan, .sound = "Sizzle",
              .event = "Meat_Loading_Cmp", .card = &Pops::Beef_Bake_Pop_Up, .progress = &Pops::Beef_Front_Loading,
              .meat = "beef_patty", .flip = &Pops::Beef_Flip_F, .piece = &Pops::Beef_Flip_Anim, .button = &Pops::Beef_Btn, .hand = &Pops::Beef_Hand},
     .cut = {.name = "Beef_Cutting_Pop_up", .whole = "beef_patty", .piece = "beef_strip", .card = &Pops::Beef_Cutting_Pop_up}},
    {.cook = {.prefix = "Sauce", .tool = "Grill_Pan", .tool_sprite = "grill_pan", .tool_at = kPan, .sound = "Sizzle",
              .event = "Sauce_Loading_Cmp", .card = &Pops::Sauce_Bake_Pop_Up, .progress = &Pops::Sauce_Front_Loading,
              .meat = "sausage_link", .flip = &Pops::Sauce_Flip_F, .piece = &Pops::Sauce_Flip_Anim, .button = &Pops::Sauce_Btn, .hand = &Pops::Sauce_Hand},
     .cut = {.name = "Sauce_Cutting_Pop_up", .whole = "sausage_link", .piece = "sausage_slice", .card = &Pops::Sauce_Cutting_Pop_up}},
    {.cook = {.prefix = "Corn", .tool = "Corn_Pot", .tool_sprite = "corn_pot", .tool_at = {-0.4f, 0.1f, 0}, .sound = "Bubbling",
              .event = "Corn_Loading_Cmp", .card = &Pops::Corn_Bake_Pop_Up, .progress = &Pops::Corn_Front_Loading},
     .cut = {.name = "Corn_Cutting_Pop_up", .whole = "corn_cob", .piece = "corn_round", .card = &Pops::Corn_Cutting_Pop_up,
             .pieces = &Choices::corn_sprite_in_Anim_Object}},
    {.cut = {.name = "Carrot_Cutting_Pop_up", .whole = "carrot_whole", .piece = "carrot_round", .pieces = &Choices::Carrot_sprite_in_Anim_Object}},
    {.cut = {.name = "Capsicum_Cutting_Pop_up", .whole = "capsicum_green", .piece = "green_capsicum_round",
             .pieces = &Choices::Capsicum_sprite_in_Anim_Object, .wholes = &Choices::Capsicum_3_Shape_Sprite}},
    {.cut = {.name = "Onion_Cutting_Pop_up", .whole = "onion_whole", .piece = "onion_red", .prompt = "vo_cut_the_onion",
             .pieces = &Choices::Onion_sprite_in_Anim_Object}},
    {.cut = {.name = "Tomato_Cutting_Pop_up", .whole = "tomato_whole", .piece = "tomato_full", .prompt = "vo_cut_the_tomato",
             .pieces = &Choices::Tomato_sprite_in_Anim_Object}},
};
// clang-format on

// Where the pictures of the cuts come from: hidden sprites whose picture the pop-up pieces take.
struct PictureRow {
    const char* sprite;
    Ref<GameObject> Choices::*field;
};
const PictureRow kCutPictures[] = {
    {"corn_round", &Choices::corn_round},
    {"corn_beans", &Choices::corn_beans},
    {"carrot_round", &Choices::Carrot_round},
    {"carrot_slice", &Choices::Carrot_slice},
    {"green_capsicum_round", &Choices::Green_Capsicum_round},
    {"green_capsicum_slice", &Choices::Green_Capsicum_Slice},
    {"red_capsicum_round", &Choices::Red_Capsicum_round},
    {"red_capsicum_slice", &Choices::Red_Capsicum_Slice},
    {"onion_red", &Choices::onion_red},
    {"onion_white", &Choices::onion_white},
    {"onion_long", &Choices::onion_long},
    {"tomato_full", &Choices::Tomato_full},
    {"tomato_half", &Choices::Tomato_half},
    {"tomato_slice", &Choices::Tomato_slice},
};

// A card in the middle of the table, hidden until its topping is chosen.
Ref<GameObject> card(World& world, const std::string& name) {
    auto root = common::sprite(world, name, "panel_bg", kPopUp, kCardOrder);
    root->transform().set_local_scale({kPopUpScale, kPopUpScale, 1});
    kit::box(root, {.size = kCardBox});
    root->set_active(false);
    return root;
}

// A cooking progress on a card: its track and its front, which fills over kCookSeconds and then
// calls the event named.
Ref<GameObject> cooking_progress(World& world, const std::string& name, Ref<GameObject> parent,
                                 const std::string& event) {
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

// A meat cooking in its pan: the progress, then the flip button with its hand, then the progress
// again; or the corn cooking in its pot.
void cook(World& world, const CookDef& c, Pops& pops) {
    Ref<GameObject> bake = card(world, c.prefix + "_Bake_Pop_Up");
    pops.*c.card = bake;
    common::sprite(world, c.tool, c.tool_sprite, c.tool_at, kToolOrder, bake);
    common::sound(world, {.name = c.sound, .clip = "sizzle_loop", .parent = bake, .on_show = true, .loop = true});
    if (!c.meat.empty()) {
        Ref<GameObject> piece =
            common::sprite(world, c.prefix + "_Flip_Anim", c.meat, {-0.6f, 0.35f, 0}, kFoodOrder, bake);
        common::sprite(world, c.prefix + "_Cooked_Side", "grill_marks", {0, 0, 0}, kOverFoodOrder, piece)
            ->set_active(false);
        common::animator(piece,
                         common::looping_clip("sizzle", 0.5f,
                                              {track(AnimProperty::LocalScaleX, {{0, 1}, {0.25f, 1.04f}, {0.5f, 1}}),
                                               track(AnimProperty::LocalScaleY, {{0, 1}, {0.25f, 0.97f}, {0.5f, 1}})}));
        pops.*c.piece = piece;
    }
    pops.*c.progress = cooking_progress(world, c.prefix + "_Front_Loading", bake, c.event);
    if (c.meat.empty()) return;
    Ref<GameObject> button =
        common::sprite(world, c.prefix + "_Btn", "btn_flip", {2.5f, 0.2f, 0}, kOverFoodOrder, bake);
    kit::box(button, {.size = {1.6f, 1.6f, 4}})->set_enabled(false);
    auto tap = button->add_component<World_Tap_Button>();
    tap->on_tap = [handler = pops.ref<Pops>(), flip = c.flip] {
        if (auto* p = handler.try_get()) (p->*flip)();
    };
    tap->set_enabled(false);
    pops.*c.button = button;
    Ref<GameObject> hand =
        kit::hint(world, {.name = c.prefix + "_Hand", .parent = bake, .motion = kit::Motion::Tap, .at = {2.7f, 0, -3}});
    kit::prompt(world, {.name = "vo_flip_it", .clip = "vo_flip_it", .parent = hand, .on_show = true});
    pops.*c.hand = hand;
}

struct CutPopUp {
    Ref<GameObject> root, whole;
    Objects pieces;
};

// A cutting pop-up: the knife chops three times through the whole, which falls apart into the
// pieces of the chosen cut; at the end the plate comes back.
CutPopUp cut(World& world, const CutDef& c, const PlateDef& plate, Ref<engine::AudioSource> chop) {
    CutPopUp made;
    made.root = card(world, c.name);
    common::sprite(world, "Board", "cutting_board", {0, -0.4f, 0}, kToolOrder, made.root)
        ->transform()
        .set_local_scale({0.8f, 0.8f, 1});
    made.whole = common::sprite(world, "Whole", c.whole, {-0.2f, 0, 0}, kFoodOrder, made.root);
    for (int i = 0; i < kCutPieces; ++i) {
        auto bit =
            common::sprite(world, "Piece_" + std::to_string(i + 1), c.piece,
                           {-1.4f + 0.7f * float(i), -0.2f + 0.15f * float(i % 2), 0}, kFoodOrder + 1, made.root);
        bit->transform().set_local_scale({kCutPieceScale, kCutPieceScale, 1});
        bit->set_active(false);
        made.pieces.push_back(bit);
    }
    common::sprite(world, "Knife", "kitchen_knife", {0.4f, 1.6f, 0}, kKnifeOrder, made.root);
    const float t = kCutSeconds;
    std::vector<engine::FloatTrack> tracks{
        track(AnimProperty::LocalPositionY,
              {{0, 1.6f}, {0.5f, 0.4f}, {1.0f, 1.6f}, {1.5f, 0.4f}, {2.0f, 1.6f}, {2.5f, 0.4f}, {3.0f, 1.8f}}, "Knife"),
        track(AnimProperty::LocalPositionX, {{0, -0.6f}, {1.0f, -0.6f}, {1.2f, -0.1f}, {2.0f, -0.1f}, {2.2f, 0.4f}},
              "Knife"),
        track(AnimProperty::Active, {{0, 1}, {2.6f, 0}}, "Whole")};
    for (int i = 0; i < kCutPieces; ++i)
        tracks.push_back(track(AnimProperty::Active, {{0, 0}, {2.6f, 1}}, "Piece_" + std::to_string(i + 1)));
    auto clip = kit::once_clip("cutting", t, std::move(tracks));
    for (float at : {0.5f, 1.5f, 2.5f}) clip->events.push_back({at, "Chop_s"});
    clip->events.push_back({t, "On_Cmp_Cutting_Anim_F"});
    common::animator(made.root, clip);
    made.root->add_component<Pop_Up_Anim_From_Start>()->chop_s = chop;
    auto end = made.root->add_component<Cutting_Pop_Cmp_Anim>();
    end->Deactive_Pop_Up = made.root;
    end->Hand_Plate = plate.plate_hand;
    end->Plate = plate.plate;
    if (!c.prompt.empty())
        kit::prompt(world, {.name = c.prompt, .clip = c.prompt, .parent = made.root, .on_show = true});
    return made;
}

}  // namespace

Preparations preparations(World& world, PlateDef plate, Pops& pops) {
    pops.Plate = plate.plate;
    pops.Plate_Hand = plate.plate_hand;
    auto chop = common::sound(
        world, {.name = "chop_s", .clip = "knife_chop", .parent = common::group(world, "Sounds", {0, 0, 0})});
    Preparations made;
    for (const PreparationDef& row : kPreparations) {
        if (!row.cook.prefix.empty()) {
            cook(world, row.cook, pops);
            made.pop_ups.push_back(pops.*row.cook.card);
        }
        CutPopUp c = cut(world, row.cut, plate, chop);
        if (row.cut.card) pops.*row.cut.card = c.root;
        made.pop_ups.push_back(c.root);
        made.pieces.push_back(c.pieces);
        made.wholes.push_back(c.whole);
    }
    return made;
}

void wire_choices(World& world, const Preparations& made, Choices& choices) {
    choices.Pop_Up = made.pop_ups;
    for (std::size_t i = 0; i < kPreparations.size(); ++i) {
        const CutDef& c = kPreparations[i].cut;
        if (c.pieces) choices.*c.pieces = made.pieces[i];
        if (c.wholes) choices.*c.wholes = {made.wholes[i]};
    }
    auto pictures = common::group(world, "Cut_Pictures", {0, 0, 0});
    auto picture = [&world, &pictures](const char* sprite) {
        return common::sprite(world, sprite, sprite, {0, 0, 0}, 0, pictures);
    };
    for (const PictureRow& row : kCutPictures) choices.*row.field = picture(row.sprite);
    choices.Capsicum_3_Change_Shape_Green_Sprite = {picture("capsicum_green")};
    choices.Capsicum_3_Change_Shape_Red_Sprite = {picture("capsicum_red")};
    pictures->set_active(false);
}

}  // namespace game::scenes::toppings
