// "4a_Pasta_Dough_Shape123": the rolled sheet lies on the floured board under a tea towel. A tap
// flips the towel away and fills the bar; the mold of the chosen shape (bow-tie, shell or ravioli)
// comes beside the sheet. The child carries it onto the first marked place and presses it, then
// onto the second and presses again; arrows come up on the two cut pieces, and tapping them lifts
// the pasta out. Next goes on to boiling.
#include <iterator>
#include <string>
#include <vector>

#include "game/core/scene_builders.h"
#include "game/core/scene_names.h"
#include "game/interaction/kit_bar_events.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/press_hold_button.h"
#include "game/kitchens/molds/arrow_btn_click_pasta.h"
#include "game/kitchens/molds/controller.h"
#include "game/kitchens/molds/donut_collider_shape_making_kx.h"
#include "game/kitchens/molds/flip_anim_start.h"
#include "game/kitchens/molds/loading_complete_donut_4_anim_kx.h"
#include "game/kitchens/molds/place_mark.h"

namespace game::scenes {

namespace {

using K = Donut_Making_4_KX;

// --- layout (world units, from the middle of the sheet) ---
constexpr Vec3 kTable{0, -0.9f, 0};
// The two places the mold cuts, where the cut pieces, the lifted pasta and the holes all fit.
constexpr float kPlaceX = 1.7f;
// The mold hovers this high over a place, and goes down to just under it when pressed.
constexpr float kPoseY = 0.1f;
// It waits off to the right until the bar has filled, then comes beside the sheet.
constexpr Vec3 kMoldAway{8, 1.19f, -1};
constexpr Vec3 kMoldBeside{4.48f, 1.19f, -1};
// After the first cut it rises over the middle of the sheet.
constexpr Vec3 kMoldRaised{0, 1.9f, -1};
constexpr Vec3 kMoldBox{2.2f, 2.2f, 4};
// A place takes the mold once it is well over it.
constexpr Vec3 kPlaceBox{1.2f, 1.2f, 4};
// The arrows stand over their pieces; a lifted piece comes up a little out of its hole.
constexpr float kArrowY = 1.55f;
constexpr Vec3 kArrowBox{1.5f, 1.5f, 4};
constexpr Vec3 kArrowHand{0.2f, 0.15f, -1};
// The hand on the mold's knob, a little right of its middle.
constexpr Vec3 kKnobHand{0.2f, 0.05f, -2};
constexpr float kLiftedY = 0.3f;
constexpr float kLiftedFrom = 0.6f, kLiftedTo = 1.3f;
// The opening bar: top right, clear of the canvas bars, as in the other kitchens.
constexpr Vec3 kBar{3.0f, 2.2f, 0};
constexpr float kOpeningSeconds = 1.5f;
// The Next button, above the middle of the screen.
constexpr float kNextY = 130;
// Hint hands float over everything.
constexpr float kHintZ = -3;

// Drawing order on the board: the holed sheet, the whole sheet over it, the marks of the places
// and the pieces drawn in it.
constexpr int kBoard = layers::Backdrop + 1;
constexpr int kHoles = kBoard + 1;
constexpr int kSheet = kBoard + 2;
constexpr int kMark = kBoard + 3;
constexpr int kCut = kBoard + 4;

// The shapes this kitchen cuts (bow-tie, shell and ravioli): one sheet layout and one mold
// picture each, drawn as "..._N" for shape N.
constexpr int kShapes[] = {1, 2, 3};

// The places on every sheet, in the order the mold cuts them: where each lies, the lists of the
// controller that keep its cut pieces and its arrows, and the hand that glides the mold there
// from where the mold waits for it. The first takes the mold from the start and its arrow is
// tapped first; each later one takes it once the cut before is made.
struct CutPlaceDef {
    float x{};
    std::vector<Ref<GameObject>> K::*pieces{};
    std::vector<Ref<GameObject>> K::*arrows{};
    std::string hand{};
    Vec3 mold_from{};
    Ref<GameObject> K::*hand_field = nullptr;
};
// clang-format off
const CutPlaceDef kCutPlaces[] = {
    {.x = -kPlaceX, .pieces = &K::Active_Dough_1_Array, .arrows = &K::Arrow_1_Array, .hand = "Hand_Mold", .mold_from = kMoldBeside},
    {.x = kPlaceX, .pieces = &K::Active_Dough_2_Array, .arrows = &K::Arrow_2_Array, .hand = "Hand_Mold_Drag", .mold_from = kMoldRaised,
     .hand_field = &K::Hand_Mold_Drag},
};
// clang-format on

// The hands of the mold: the one that carries it to each place, in the order of kCutPlaces, and
// the one on its knob wherever it sits.
struct MoldHands {
    std::vector<Ref<GameObject>> carry;
    Ref<GameObject> knob;
};
MoldHands mold_hands(World& world, K& c, Ref<GameObject> table) {
    MoldHands hands;
    for (const CutPlaceDef& row : kCutPlaces) {
        hands.carry.push_back(kit::hint(world, {.name = row.hand,
                                                .parent = table,
                                                .at = {row.mold_from.x, row.mold_from.y, kHintZ},
                                                .to = {row.x, kPoseY, kHintZ}}));
        if (row.hand_field) c.*row.hand_field = hands.carry.back();
    }
    hands.knob =
        kit::hint(world, {.name = "Hand_Mold_Btn", .parent = c.Mold_Drag, .motion = kit::Motion::Tap, .at = kKnobHand});
    c.Hand_Mold_Btn = hands.knob;
    kit::prompt(world,
                {.name = "vo_press_the_mold", .clip = "vo_press_the_mold", .parent = hands.knob, .on_show = true});
    for (const Ref<GameObject>& hand : hands.carry) kit::point_at(hand, c.Mold_Drag);
    kit::point_at(hands.knob, c.Mold_Drag);
    return hands;
}

struct CutPlace {
    Ref<Press_Hold_Button> arrow;
    Ref<GameObject> arrow_hand;
};
// One place on a shape's sheet: the cut piece (drawn once cut), which takes the mold, its mark,
// the pasta it lifts out and the arrow that lifts it.
CutPlace cut_place(World& world, K& c, std::size_t index, const std::string& shape, Ref<GameObject> root,
                   const MoldHands& hands) {
    const CutPlaceDef& row = kCutPlaces[index];
    bool first = index == 0;
    std::string suffix = shape + "_" + std::to_string(index + 1);
    Ref<GameObject> cut = sprite(world, "Cut_Piece_" + suffix, "cut_piece_" + shape, {row.x, 0, 0}, kCut, root);
    cut->component<engine::SpriteRenderer>()->set_enabled(false);
    kit::box(cut, {.size = kPlaceBox, .trigger = true})->set_enabled(first);
    auto drop = cut->add_component<Donut_Collider_Shape_Making_KX>();
    drop->Game_Object = cut->name;
    drop->Col_Game_Object = c.Mold_Drag->name;
    drop->Pose_X = row.x;
    drop->Pose_y = kPoseY;
    drop->Hand = hands.carry[index];
    drop->Hand_Mold_Btn = hands.knob;
    place_mark(world, {.name = "Place_Mark_" + suffix, .place = cut, .order = kMark});
    Ref<GameObject> lifted =
        sprite(world, "Pasta_Piece_" + suffix, "pasta_piece_" + shape, {row.x, kLiftedY, -1}, layers::Item_Held, root);
    lifted->set_active(false);
    Ref<GameObject> arrow =
        sprite(world, "Arrow_" + suffix, "arrow_up", {row.x, kArrowY, -2}, layers::World_Button, root);
    kit::box(arrow, {.size = kArrowBox});
    auto lift = arrow->add_component<Arrow_Btn_Click_Pasta>();
    lift->Deactive_Shape = cut;
    lift->Active_Shape = lifted;
    lift->Scale_1 = kLiftedFrom;
    lift->Scale_2 = kLiftedTo;
    auto press = arrow->add_component<Press_Hold_Button>();
    press->on_press = common::call(lift, &Arrow_Btn_Click_Pasta::Arrow_Clic_Btn_F);
    Ref<GameObject> tap = kit::hint(world, {.name = "Hand_Arrow_" + suffix,
                                            .parent = arrow,
                                            .shown = first,
                                            .motion = kit::Motion::Tap,
                                            .at = kArrowHand});
    kit::point_at(tap, arrow);
    if (first)
        kit::prompt(world, {.name = "vo_tap_the_arrow", .clip = "vo_tap_the_arrow", .parent = arrow, .on_show = true});
    arrow->set_active(false);
    (c.*row.pieces).push_back(cut);
    (c.*row.arrows).push_back(arrow);
    return {press, tap};
}

// One shape's sheet: its holes and its places.
Ref<GameObject> layout(World& world, K& c, int shape, Ref<GameObject> table, const MoldHands& hands) {
    std::string n = std::to_string(shape);
    Ref<GameObject> root = common::group(world, "Shape_" + n, {0, 0, 0}, table);
    sprite(world, "Dough_Holes_" + n, "dough_sheet_holes_" + n, {0, 0, 0}, kHoles, root);
    std::vector<CutPlace> places;
    for (std::size_t i = 0; i < std::size(kCutPlaces); ++i) places.push_back(cut_place(world, c, i, n, root, hands));
    // One hand at a time: the next arrow's hand comes once the arrow before has been tapped.
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
        Ref<Press_Hold_Button> arrow = places[i].arrow;
        arrow->on_press = [lift = arrow->on_press, next_hand = places[i + 1].arrow_hand] {
            lift();
            if (next_hand) next_hand->set_active(true);
        };
    }
    root->set_active(false);
    return root;
}

// The mold: its picture, its press (a squash with a burst of rays round it) and its knob, which
// takes presses only while it sits on a place.
Ref<GameObject> mold(World& world, Ref<K> c, Ref<GameObject> table) {
    Ref<GameObject> m = sprite(world, "Mold_Drag", "mold_shape_1", kMoldAway, layers::Item_Held, table);
    m->tag = "drag_item";
    kit::box(m, {.size = kMoldBox});
    Ref<GameObject> burst = sprite(world, "Mold_Burst", "press_burst", {0, 0, 0.1f}, layers::Item_Held - 1, m);
    burst->set_active(false);
    common::animator(m,
                     kit::once_clip("press", 0.5f,
                                    {track(AnimProperty::LocalScaleX, {{0, 1}, {0.2f, 0.9f}, {0.5f, 1}}),
                                     track(AnimProperty::LocalScaleY, {{0, 1}, {0.2f, 0.88f}, {0.5f, 1}}),
                                     track(AnimProperty::Active, {{0, 0}, {0.15f, 1}, {0.45f, 0}}, "Mold_Burst")}),
                     false);
    auto knob = m->add_component<Press_Hold_Button>();
    knob->on_press = common::call(c, &K::On_Down_F);
    knob->on_release = common::call(c, &K::On_Up_F);
    knob->set_enabled(false);
    for (int shape : kShapes) {
        std::string n = std::to_string(shape);
        Ref<GameObject> picture = sprite(world, "Mold_Picture_" + n, "mold_shape_" + n, {0, 0, 0}, 0, table);
        picture->set_active(false);
        c->Change_Mold.push_back(picture);
    }
    return m;
}

// The tea towel over the sheet: a tap flips it away and starts the opening bar.
void towel(World& world, kit::Bar bar, Ref<GameObject> table, Ref<GameObject> hand) {
    Ref<GameObject> t = sprite(world, "Dough_Cloth", "dough_cloth", {0, 0.05f, -1}, layers::Item_Held + 5, table);
    kit::box(t, {.size = {7.4f, 3.8f, 4}});
    common::animator(t,
                     kit::once_clip("flip", 0.8f,
                                    {track(AnimProperty::LocalPositionY, {{0, 0.05f}, {0.8f, 4.5f}}),
                                     track(AnimProperty::LocalEulerZ, {{0, 0}, {0.8f, 18}}),
                                     track(AnimProperty::LocalScaleY, {{0, 1}, {0.4f, 0.35f}, {0.8f, 0.5f}}),
                                     track(AnimProperty::ColorA, {{0, 1}, {0.5f, 1}, {0.8f, 0}})}),
                     false);
    auto flip = t->add_component<Flip_Anim_Start>();
    flip->Hand = hand;
    flip->Loading_Front = bar.front;
    t->add_component<Press_Hold_Button>()->on_press = common::call(flip, &Flip_Anim_Start::Start_Anim_F);
    kit::point_at(hand, t);
}

}  // namespace

void build_Pasta_Dough_Shape123(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg"});
    auto c = world.create("Donut_Making_4_KX")->add_component<Donut_Making_4_KX>();
    c->Next_Btn = kit::next_to(world, {.canvas = room.canvas, .y = kNextY, .scene = scene::Pasta_Boiling});
    c->Donut_Click = common::sound(world, {.name = "Donut_Click", .clip = "mold_press"});

    Ref<GameObject> table = common::group(world, "Cutting_Table", kTable);
    sprite(world, "Flour_Board", "flour_board", {0, 0, 10}, kBoard, table)->transform().set_local_scale({1, 1.2f, 1});
    c->Full_Dough = sprite(world, "Full_Dough", "dough_sheet", {0, 0, 0}, kSheet, table);
    c->Mold_Drag = mold(world, c, table);

    MoldHands hands = mold_hands(world, *c, table);
    for (int shape : kShapes) c->Shape_Active.push_back(layout(world, *c, shape, table, hands));

    // The opening bar stands empty from the start; its hand taps on the towel.
    kit::Bar bar = kit::progress_bar(
        world, {.panel = "Loading_Panel_First",
                .front = "Loading_Front",
                .at = kBar,
                .seconds = kOpeningSeconds,
                .size = 0.6f,
                .prompt = {.name = "vo_tap_to_continue", .clip = "vo_tap_to_continue"},
                .hand = {.name = "Hand_Towel", .motion = kit::Motion::Tap, .at = {0.3f, kTable.y - 0.3f, kHintZ}}});
    kit::mark_bar(bar, {{kOpeningSeconds, "Complete_Anim"}});
    bar.panel->set_active(true);
    c->Loading_Panel_First = bar.panel;
    c->Loading_Front = bar.front;
    auto opened = bar.front->add_component<Loading_Complete_Donut_4_Anim_KX>();
    opened->Loading_Panel = bar.panel;
    opened->Mold_Drag = c->Mold_Drag;
    opened->Hand = hands.carry.front();
    towel(world, bar, table, bar.panel->transform().find_child("Hand_Towel")->ref());
}

}  // namespace game::scenes
