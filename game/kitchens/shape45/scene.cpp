// "4b_Pasta_Dough_Shape45": the rolled sheet becomes fusilli (shape 4) or penne (shape 5). The
// child carries the cutter onto the sheet and presses it, twice; the tray slides in under the
// first piece, which is shaped by sliding it or by holding the shaping button. Fusilli are done
// then. For penne two dough strips are swiped into tubes, and the knife cuts them along the
// marks. Next goes on to boiling.
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/render.h"
#include "engine/wave.h"
#include "game/core/next_btn_pasta.h"
#include "game/core/scene_names.h"
#include "game/core/motion_effects.h"
#include "game/interaction/drag_variants.h"
#include "game/interaction/kit_knife.h"
#include "game/interaction/kit_hold_button.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/kit_station.h"
#include "game/kitchens/shape45/controller.h"
#include "game/kitchens/shape45/glaze_donut_3_collider_shape_making_kx.h"
#include "game/kitchens/shape45/glaze_donut_3_complete_anim_kx.h"
#include "game/kitchens/shape45/pasta_shape_look.h"
#include "game/kitchens/shape45/penne_stage_start.h"
#include "game/core/scene_builders.h"

namespace game::scenes {

namespace {

using K = Glaze_Donut_Making_3_KX;

// --- layout (world units) ---
// The pastry board and everything cut on it. The controller moves the cutter and the pieces in
// this frame: it parks the cutter at (4.48, 1.19), sets the first piece down at (0.25, -0.41) and
// the second aside at (-4.47, 1.66).
constexpr Vec3 kBoard{0.3f, -0.6f, 2};
constexpr Vec3 kSheetScale{0.78f, 0.9f, 1};
// The two cutting places on the sheet, and how high over them the cutter settles before it is
// pressed (a press goes down to y 0.3, onto the piece).
constexpr Vec3 kPlaces[] = {{-1.45f, 0.3f, 0}, {1.45f, 0.3f, 0}};
constexpr float kHover = 0.6f;
// Where the cutter rests beside the sheet, and comes back to after a press: under the trophy
// button, not behind it.
constexpr Vec3 kMoldRest{4.3f, 0.6f, 0};
// Cutters and pieces are drawn a little under their own size, so two strips fit on the sheet.
constexpr float kCutScale = 0.8f;
// The tray slides in from the left along its rail and stops (at 4.95, -0.281 on the rail) under
// the first piece.
constexpr Vec3 kTrayRail{-4.4f, -0.919f, 1};
constexpr Vec3 kTrayAway{-8, -0.281f, 0};
// The shaping piece on the tray, how far it may slide either way, and its button beside it.
constexpr Vec3 kOnTray{0.55f, -1.0f, 0};
constexpr float kSlide = 1.0f;
constexpr Vec3 kShapeBtn{3.3f, 0.1f, -1};
// Where the first shaped piece waits, on the board above the tray's left end.
constexpr Vec3 kShapedAside{-2.85f, 1.45f, 0.1f};
constexpr float kShapingSeconds = 3.0f;
// The penne's strips, later its tubes, lie across the board above the tray.
constexpr float kStripY[] = {1.35f, 0.35f};
constexpr Vec3 kStripScale{0.9f, 1, 1};
// The knife comes in from the right to x 2.9, above the tubes; its cuts run down across them.
constexpr Vec3 kKnifeIn{2.9f, 2.1f, -1};
constexpr float kKnifeAway = 7.1f;
constexpr float kCutX = -0.3f;
// What the child is making: a picture of the pasta at the top.
constexpr Vec3 kGoal{-2.0f, 2.55f, 5};
constexpr float kGoalScale = 0.5f;
// The Next button, above the board.
constexpr float kNextY = 200;

const std::vector<std::string> kMolds{"", "", "", "mold_shape_4", "mold_shape_5"};
const std::vector<std::string> kPieces{"", "", "", "cut_piece_4", "cut_piece_5"};
const std::vector<std::string> kShaping{"", "", "", "fusilli_shape_1", "penne_shape_1"};
const std::vector<std::string> kShaped{"", "", "", "fusilli_shape_3", "penne_shape_3"};

Ref<Pasta_Shape_Look> look(const Ref<GameObject>& o, std::vector<std::string> sprites) {
    auto l = o->add_component<Pasta_Shape_Look>();
    l->Sprites = std::move(sprites);
    return l;
}

// A clip that takes a shaping piece through its three pictures and calls `done` at its end.
engine::AnimatorState shaping_state(std::string name, std::string pictures, std::string done) {
    auto c = kit::once_clip(name, kShapingSeconds);
    c->sprites.push_back({"", {{0, pictures + "_1"}, {1.0f, pictures + "_2"}, {2.0f, pictures + "_3"}}});
    c->events.push_back({kShapingSeconds, std::move(done)});
    return {std::move(name), c};
}

// The cutter, with its knob and the hint on it; it may be carried from the start.
void cutter(World& world, K& c, Ref<GameObject> board) {
    Ref<K> ctl = c.ref<K>();
    auto knob = kit::hold_button(world, {.name = "Mold_Drag",
                                         .sprite = "mold_shape_4",
                                         .at = kMoldRest,
                                         .box = {2.8f, 1.6f, 4},
                                         .parent = board,
                                         .on = false,
                                         .on_press = common::call(ctl, &K::On_Down_F),
                                         .on_release = common::call(ctl, &K::On_Up_F)});
    c.Mold_Drag = knob->game_object().ref();
    c.Mold_Drag->transform().set_local_scale({kCutScale, kCutScale, 1});
    c.Mold_Drag->tag = "drag_item";
    look(c.Mold_Drag, kMolds);
    c.Mold_Drag->add_component<Drag_Glaze_Donut_3_Shape_KX>();

    // It rides on the cutter, wherever the cutter has settled.
    c.Hand_Mold_Btn = kit::hint(world, {.name = "Hand_Mold_Btn",
                                        .parent = c.Mold_Drag,
                                        .motion = kit::Motion::Tap,
                                        .at = {0, -0.1f, -2}});
    c.Hand_Mold_Btn->transform().set_local_scale({1 / kCutScale, 1 / kCutScale, 1});
    kit::point_at(c.Hand_Mold_Btn, c.Mold_Drag);
    kit::prompt(world, {.name = "vo_press_the_mold", .clip = "vo_press_the_mold", .parent = c.Hand_Mold_Btn, .on_show = true});
}

// The two pieces the cutter cuts, each a place to put the cutter down: a pale outline of the
// piece to come, its picture hidden until the press, and a hand carrying the cutter there.
void pieces(World& world, K& c, Ref<GameObject> board) {
    c.Hand_Mold_Drag = common::group(world, "Hand_Mold_Drag", {0, 0, 0}, board);
    for (int i = 0; i < 2; ++i) {
        std::string name = "Active_Dough_" + std::to_string(i + 1);
        Vec3 at = kPlaces[i];
        Ref<GameObject> piece = sprite(world, name, "cut_piece_4", at, layers::Item + 2, board);
        piece->transform().set_local_scale({kCutScale, kCutScale, 1});
        look(piece, kPieces);
        piece->component<engine::SpriteRenderer>()->set_enabled(false);
        Ref<GameObject> outline = sprite(world, name + "_Outline", "cut_piece_4", {0, 0, 0.1f}, layers::Item + 1, piece);
        outline->component<engine::SpriteRenderer>()->color.a = 0.35f;
        look(outline, kPieces);
        kit::box(piece, {.size = {1.8f, 1.2f, 4}, .trigger = true})->set_enabled(i == 0);
        auto place = piece->add_component<Glaze_Donut_3_Collider_Shape_Making_KX>();
        place->Game_Object = name;
        place->Col_Game_Object = "Mold_Drag";
        place->Pose_X = at.x;
        place->Pose_y = kHover;
        place->Hand = c.Hand_Mold_Drag;
        place->Hand_Mold_Btn = c.Hand_Mold_Btn;
        Ref<GameObject> hand = kit::hint(world, {.name = "Hand_To_" + name,
                                                 .parent = c.Hand_Mold_Drag,
                                                 .shown = true,
                                                 .at = {kMoldRest.x, kMoldRest.y, -3},
                                                 .to = {at.x, at.y, -3}});
        // Only the place that takes the cutter now is pointed at.
        kit::point_at(hand, piece);
        (i == 0 ? c.Active_Dough_1 : c.Active_Dough_2) = piece;
    }
}

// The first piece once it lies on the tray: shaped by sliding it or holding its button, with
// its pictures going from flat to fusilli or penne, and its dough wobbling while it is worked.
void shaping_piece(World& world, K& c) {
    Ref<K> ctl = c.ref<K>();
    Ref<GameObject> piece = sprite(world, "Active_Dough_1_For_shape", "fusilli_shape_1", kOnTray, layers::Item + 4);
    piece->transform().set_local_scale({0.85f, 0.85f, 1});
    kit::box(piece, {.size = {3.2f, 1.4f, 4}});
    look(piece, kShaping)->States = {"", "", "", "fusilli", "penne"};
    auto animator = piece->add_component<engine::Animator>();
    animator->states = {shaping_state("fusilli", "fusilli_shape", "Complete_Anim"),
                        shaping_state("penne", "penne_shape", "Complete_Anim_For_Shape_5")};
    animator->set_enabled(false);
    auto wave = piece->add_component<engine::WaveEffect>();
    wave->enabled = false;
    wave->amplitude = 0.08f;
    piece->add_component<Glaze_Donut_3_Complete_Anim_KX>();
    kit::prompt(world, {.name = "vo_slide_it_into_shape", .clip = "vo_slide_it_into_shape", .parent = piece, .on_show = true});

    auto button = kit::hold_button(world, {.name = "For_Shape_Btn",
                                           .sprite = "btn_shape_hold",
                                           .held_sprite = "btn_shape_hold_pressed",
                                           .at = kShapeBtn,
                                           .box = {2.0f, 2.0f, 4},
                                           .parent = piece,
                                           .on_press = common::call(ctl, &K::For_Shape_Btn_Down_F),
                                           .on_release = common::call(ctl, &K::For_Shape_Btn_Up_F)});
    Ref<GameObject> btn = button->game_object().ref();
    c.Hand_Shape_Btn = kit::hint(world, {.name = "Hand_Shape_Btn", .parent = btn, .motion = kit::Motion::Hold, .at = {0, -0.1f, -2}});
    kit::point_at(c.Hand_Shape_Btn, btn);
    // Beside the button's hand, arrows over the piece say that sliding it works too.
    c.Hand_Shape_Btn_Child = sprite(world, "Hand_Shape_Btn_Child", "swipe_marks", {-kShapeBtn.x, 1.0f, -2},
                                    layers::Hint_Hand - 1, c.Hand_Shape_Btn);
    c.Hand_Shape_Btn_Child->component<engine::SpriteRenderer>()->sorting_layer = layers::Over;
    c.Hand_Shape_Btn_Child->transform().set_local_scale({0.6f, 0.6f, 1});
    c.Hand_Shape_Btn->set_active(false);

    auto slide = piece->add_component<Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX>();
    slide->min_x = kOnTray.x - kSlide;
    slide->max_x = kOnTray.x + kSlide;
    slide->min_y = slide->max_y = kOnTray.y;
    slide->Hand_Shape_Btn = c.Hand_Shape_Btn;
    piece->set_active(false);
    c.Active_Dough_1_For_Shape = piece;
    c.Active_Dough_1_For_Shape_5 = piece;

    // The first piece, shaped, waits up on the board while the second is worked.
    Ref<GameObject> done = sprite(world, "Shaped_Dough_1", "fusilli_shape_3", kOnTray + kShapedAside, layers::Item + 3);
    done->transform().set_local_scale({0.55f, 0.55f, 1});
    look(done, kShaped);
    done->set_active(false);
    c.Shaped_Dough_1 = done;
}

// Penne's strips: one at a time, each swiped away rolls up into a tube. The second comes with
// the first strip's tube above it.
void strips(World& world, K& c, Ref<GameObject> stage) {
    Ref<K> ctl = c.ref<K>();
    Ref<GameObject> group = common::group(world, "Active_Dough_2_For_Shape", {0, 0, 0}, stage);
    group->add_component<Penne_Stage_Start>()->Strip_Strokes = true;
    // A swipe rolls a strip up into a tube.
    kit::prompt(world, {.name = "vo_roll_it_up", .clip = "vo_roll_it_up", .parent = group, .on_show = true});
    Ref<GameObject> next;
    for (int i = 1; i >= 0; --i) {
        std::string name = "Dough_Strip_" + std::to_string(i + 1);
        Ref<GameObject> strip = sprite(world, name, "dough_strip", {0, kStripY[i], 0}, layers::Item + 3, group);
        strip->transform().set_local_scale(kStripScale);
        // The second waits, untouchable, until the first is swiped.
        kit::box(strip, {.size = {5.0f, 0.9f, i == 0 ? 4.0f : 0.0f}});
        Ref<GameObject> marks = sprite(world, name + "_Swipe_Marks", "swipe_marks", {0, 0, -0.1f}, layers::Item + 5, strip);
        marks->component<engine::SpriteRenderer>()->color.a = 0.8f;
        // The marks squeeze a little, this way.
        marks->add_component<ArrowEffect>();
        // Its hand swipes across it as soon as it can be swiped.
        Ref<GameObject> hand = kit::hint(world, {.name = "Hand_" + name, .parent = strip, .shown = true, .at = {-1.8f, 0, -3}, .to = {1.8f, 0, -3}});
        kit::point_at(hand, strip);
        auto swipe = strip->add_component<Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX>();
        swipe->Next_Shape = next;
        swipe->Stroke_Counted = [ctl, strip](int strokes) {
            if (auto* k = ctl.try_get()) k->Strip_Swiped(strip, strokes);
        };
        if (i == 1) {
            // Where the first strip was, its tube.
            Ref<GameObject> tube = sprite(world, "Rolled_Tube_1", "penne_tube_long", {0, kStripY[0] - kStripY[1], 0},
                                          layers::Item + 3, strip);
            tube->transform().set_local_scale({1, 0.9f, 1});
            strip->set_active(false);
        }
        next = strip;
    }
    group->set_active(false);
    c.Active_Dough_2_For_Shape = group;
}

// The knife stage of penne: two tubes to cut, the knife that comes in beside them, and its hint.
std::vector<Ref<GameObject>> knife_stage(World& world, Ref<GameObject> board) {
    Ref<GameObject> stage = common::group(world, "Penne_Knife_Stage", {0, 0, 0}, board);
    stage->add_component<Penne_Stage_Start>()->Cut_Tasks = true;
    // The knife's hint, shown a second after the knife comes: the first cut's guide and "Cut along the line!".
    Ref<GameObject> hint = common::group(world, "Knife_Indication", {0, 0, 0}, stage);
    kit::prompt(world, {.name = "vo_cut_along_the_line", .clip = "vo_cut_along_the_line", .parent = hint, .on_show = true});
    std::vector<kit::CutDef> cuts;
    for (int i = 0; i < 2; ++i) {
        std::string n = std::to_string(i + 1);
        Ref<GameObject> whole = sprite(world, "Penne_Tube_" + n, "penne_tube_long", {0, kStripY[i], 0}, layers::Item + 3, stage);
        Ref<GameObject> cut = sprite(world, "Penne_Tube_" + n + "_Cut", "penne_tube_cut", {0, kStripY[i], 0}, layers::Item + 3, stage);
        for (auto& t : {whole, cut}) t->transform().set_local_scale({kStripScale.x, 0.9f, 1});
        cut->set_active(false);
        cuts.push_back({.before = whole, .after = cut, .first = {kCutX, kStripY[i] + 0.45f, 0}, .last = {kCutX, kStripY[i] - 0.45f, 0}});
    }
    // Two cuts finish the penne; the knife still shows a third bar, which has nothing to cut.
    Ref<GameObject> third = common::group(world, "Penne_Bar_3", {0, 0, 0}, stage);
    third->set_active(false);
    // The knife is laid out where it comes to, so that its hints start from there, and then
    // waits off to the right.
    Ref<GameObject> knife_in = common::group(world, "Penne_Knife_In", kKnifeIn, stage);
    kit::knife<Drag_Main_Knife, Knife_Coll_1>(
        world, {.name = "Penne", .parent = knife_in, .bars = stage, .cuts = cuts, .after_last_bar = third, .hint = hint});
    knife_in->transform().set_local_position(kKnifeIn + Vec3{kKnifeAway, 0, 0});
    stage->set_active(false);
    return {stage, knife_in, hint};
}

}  // namespace

void build_Pasta_Dough_Shape45(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg"});
    auto c = world.create("Glaze_Donut_Making_3_KX")->add_component<K>();
    c->swipe_s = common::sound(world, "swipe_s", "whoosh", false, false, c->game_object().ref());

    Ref<GameObject> board = common::group(world, "Dough_Board", kBoard);
    sprite(world, "Flour_Board", "flour_board", {0, -0.1f, 0.5f}, layers::Backdrop + 3, board)
        ->transform()
        .set_local_scale({1, 1.25f, 1});
    c->Full_Dough = sprite(world, "Full_Dough", "dough_sheet", {0, 0, 0.4f}, layers::Item - 2, board);
    c->Full_Dough->transform().set_local_scale(kSheetScale);

    cutter(world, *c, board);
    pieces(world, *c, board);

    Ref<GameObject> rail = common::group(world, "Tray_Rail", kTrayRail);
    c->Trey = sprite(world, "Trey", "pasta_tray", kTrayAway, layers::Item - 1, rail);
    shaping_piece(world, *c);

    // Shape 4: its goal card. Shape 5: its goal card, then the strips, the tubes and the knife.
    // The goal cards hang on the wall and sway a little.
    Ref<GameObject> four = common::group(world, "Shape_4_Goal_Card", {0, 0, 0});
    Ref<GameObject> four_card = sprite(world, "Shape_4_Goal", "shape_button_bg", kGoal, layers::Backdrop + 1, four);
    four_card->transform().set_local_scale({kGoalScale, kGoalScale, 1});
    four_card->add_component<CranEffect>();
    Ref<GameObject> four_pasta = sprite(world, "Shape_4_Goal_Pasta", "pasta_shape_4", {0, 0, -0.1f}, layers::Backdrop + 2, four_card);
    Ref<GameObject> five = sprite(world, "Shape_5_Goal", "shape_button_bg", kGoal, layers::Backdrop + 1);
    five->transform().set_local_scale({kGoalScale, kGoalScale, 1});
    five->add_component<CranEffect>();
    sprite(world, "Shape_5_Goal_Pasta", "pasta_shape_5", {0, 0, -0.1f}, layers::Backdrop + 2, five);
    Ref<GameObject> strips_stage = common::group(world, "Shape_5_Strips_Stage", {0, 0, 0}, board);
    strips(world, *c, strips_stage);
    std::vector<Ref<GameObject>> knife = knife_stage(world, board);
    c->All_Things_Shape_4 = {four_card, four_pasta};
    c->All_Things_Shape_5 = {five, strips_stage, knife[0], knife[1], knife[2]};
    for (auto& o : {four_card, four_pasta, five, strips_stage}) o->set_active(false);
    knife[2]->set_active(false);

    auto next = c->game_object().add_component<Next_Btn_Pasta>();
    next->Scene_Name = std::string(scene::Pasta_Boiling);
    c->Next_Btn = kit::next_button(world, {.canvas = room.canvas, .y = kNextY, .on_click = common::call(next, &Next_Btn_Pasta::Next_Btn_Simple)});
}

}  // namespace game::scenes
