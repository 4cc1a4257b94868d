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
#include "game/core/scene_builders.h"
#include "game/core/scene_names.h"
#include "game/interaction/kit_hold_button.h"
#include "game/interaction/kit_station.h"
#include "game/interaction/kitchen_kit.h"
#include "game/kitchens/shape45/controller.h"
#include "game/kitchens/shape45/drags.h"
#include "game/kitchens/shape45/glaze_donut_3_collider_shape_making_kx.h"
#include "game/kitchens/shape45/glaze_donut_3_complete_anim_kx.h"
#include "game/kitchens/shape45/pasta_shape_look.h"
#include "game/kitchens/shape45/shape_parts.h"

namespace game::scenes {

namespace {

using K = Glaze_Donut_Making_3_KX;

// --- layout (world units) ---
// The pastry board and everything cut on it. The controller moves the cutter and the pieces in
// this frame: it parks the cutter at (4.48, 1.19), sets the first piece down at (0.25, -0.41) and
// the second aside at (-4.47, 1.66).
constexpr Vec3 kBoard{0.3f, -0.6f, 2};
constexpr Vec3 kSheetScale{0.78f, 0.9f, 1};
// How high over a cutting place the cutter settles before it is pressed (a press goes down to
// y 0.3, onto the piece).
constexpr float kHover = 0.6f;
constexpr Vec3 kMoldRest{4.3f, 0.95f, 0};
// Cutters and pieces are drawn a little under their own size, so two strips fit on the sheet.
constexpr float kCutScale = 0.8f;
constexpr Vec3 kPieceBox{1.8f, 1.2f, 4};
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
// The Next button, above the board.
constexpr float kNextY = 200;

// The shapes this kitchen makes, and how each looks at every stage: its cutter, the piece it
// cuts, the shaping piece's clip and first and last pictures, and its goal card's pasta.
// The clip runs through `pictures`_1 to _3 and calls `done` at its end.
struct ShapeDef {
    int shape{};
    std::string mold, piece, clip, pictures, done, shaping, shaped;
};
// clang-format off
const ShapeDef kShapes[] = {
    {.shape = 4, .mold = "mold_shape_4", .piece = "cut_piece_4", .clip = "fusilli", .pictures = "fusilli_shape",
     .done = "Complete_Anim", .shaping = "fusilli_shape_1", .shaped = "fusilli_shape_3"},
    {.shape = 5, .mold = "mold_shape_5", .piece = "cut_piece_5", .clip = "penne", .pictures = "penne_shape",
     .done = "Complete_Anim_For_Shape_5", .shaping = "penne_shape_1", .shaped = "penne_shape_3"},
};
// clang-format on

// One entry per pasta shape, counting from 1, as Pasta_Shape_Look reads them: what this
// kitchen's shapes give, empty for the shapes it does not make.
std::vector<std::string> by_shape(std::string ShapeDef::*what) {
    std::vector<std::string> entries;
    for (const ShapeDef& row : kShapes) {
        if (static_cast<int>(entries.size()) < row.shape) entries.resize(row.shape);
        entries[row.shape - 1] = row.*what;
    }
    return entries;
}

Ref<Pasta_Shape_Look> look(const Ref<GameObject>& o, std::string ShapeDef::*sprites) {
    auto l = o->add_component<Pasta_Shape_Look>();
    l->Sprites = by_shape(sprites);
    return l;
}

// A clip that takes a shaping piece through its three pictures and calls `done` at its end.
engine::AnimatorState shaping_state(std::string name, std::string pictures, std::string done) {
    auto c = kit::once_clip(name, kShapingSeconds);
    c->sprites.push_back({"", {{0, pictures + "_1"}, {1.0f, pictures + "_2"}, {2.0f, pictures + "_3"}}});
    c->events.push_back({kShapingSeconds, std::move(done)});
    return {std::move(name), c};
}

// The pieces the cutter cuts, in the order it cuts them, each a cutting place on the sheet: the
// first takes the cutter from the start, the next once the cut before is made.
struct PieceDef {
    std::string name{};
    Vec3 at{};
    Ref<GameObject> K::*field{};
};
const PieceDef kPieces[] = {
    {.name = "Active_Dough_1", .at = {-1.45f, 0.3f, 0}, .field = &K::Active_Dough_1},
    {.name = "Active_Dough_2", .at = {1.45f, 0.3f, 0}, .field = &K::Active_Dough_2},
};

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
    look(c.Mold_Drag, &ShapeDef::mold);
    c.Mold_Drag->add_component<Drag_Glaze_Donut_3_Shape_KX>();

    // It rides on the cutter, wherever the cutter has settled.
    c.Hand_Mold_Btn = kit::hint(
        world, {.name = "Hand_Mold_Btn", .parent = c.Mold_Drag, .motion = kit::Motion::Tap, .at = {0, -0.1f, -2}});
    c.Hand_Mold_Btn->transform().set_local_scale({1 / kCutScale, 1 / kCutScale, 1});
    kit::point_at(c.Hand_Mold_Btn, c.Mold_Drag);
    kit::prompt(world,
                {.name = "vo_press_the_mold", .clip = "vo_press_the_mold", .parent = c.Hand_Mold_Btn, .on_show = true});
}

// The pieces the cutter cuts, each a place to put the cutter down: a pale outline of the piece
// to come, its picture hidden until the press, and a hand carrying the cutter there.
void pieces(World& world, K& c, Ref<GameObject> board) {
    c.Hand_Mold_Drag = common::group(world, "Hand_Mold_Drag", {0, 0, 0}, board);
    for (const PieceDef& row : kPieces) {
        const std::string& name = row.name;
        Vec3 at = row.at;
        bool first = &row == &kPieces[0];
        Ref<GameObject> piece = sprite(world, name, "cut_piece_4", at, layers::Item + 2, board);
        piece->transform().set_local_scale({kCutScale, kCutScale, 1});
        look(piece, &ShapeDef::piece);
        piece->component<engine::SpriteRenderer>()->set_enabled(false);
        Ref<GameObject> outline =
            sprite(world, name + "_Outline", "cut_piece_4", {0, 0, 0.1f}, layers::Item + 1, piece);
        outline->component<engine::SpriteRenderer>()->color.a = 0.35f;
        look(outline, &ShapeDef::piece);
        kit::box(piece, {.size = kPieceBox, .trigger = true})->set_enabled(first);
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
        c.*row.field = piece;
    }
}

// The first piece once it lies on the tray: shaped by sliding it or holding its button, with
// its pictures going from flat to fusilli or penne, and its dough wobbling while it is worked.
void shaping_piece(World& world, K& c) {
    Ref<K> ctl = c.ref<K>();
    Ref<GameObject> piece = sprite(world, "Active_Dough_1_For_shape", "fusilli_shape_1", kOnTray, layers::Item + 4);
    piece->transform().set_local_scale({0.85f, 0.85f, 1});
    kit::box(piece, {.size = {3.2f, 1.4f, 4}});
    look(piece, &ShapeDef::shaping)->States = by_shape(&ShapeDef::clip);
    auto animator = piece->add_component<engine::Animator>();
    for (const ShapeDef& row : kShapes) animator->states.push_back(shaping_state(row.clip, row.pictures, row.done));
    animator->set_enabled(false);
    auto wave = piece->add_component<engine::WaveEffect>();
    wave->enabled = false;
    wave->amplitude = 0.08f;
    piece->add_component<Glaze_Donut_3_Complete_Anim_KX>();
    kit::prompt(world,
                {.name = "vo_slide_it_into_shape", .clip = "vo_slide_it_into_shape", .parent = piece, .on_show = true});

    auto button = kit::hold_button(world, {.name = "For_Shape_Btn",
                                           .sprite = "btn_shape_hold",
                                           .held_sprite = "btn_shape_hold_pressed",
                                           .at = kShapeBtn,
                                           .box = {2.0f, 2.0f, 4},
                                           .parent = piece,
                                           .on_press = common::call(ctl, &K::For_Shape_Btn_Down_F),
                                           .on_release = common::call(ctl, &K::For_Shape_Btn_Up_F)});
    Ref<GameObject> btn = button->game_object().ref();
    c.Hand_Shape_Btn =
        kit::hint(world, {.name = "Hand_Shape_Btn", .parent = btn, .motion = kit::Motion::Hold, .at = {0, -0.1f, -2}});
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
    slide->Is_Shaping_Piece = true;
    piece->set_active(false);
    c.Active_Dough_1_For_Shape = piece;
    c.Active_Dough_1_For_Shape_5 = piece;

    // The first piece, shaped, waits up on the board while the second is worked.
    Ref<GameObject> done = sprite(world, "Shaped_Dough_1", "fusilli_shape_3", kOnTray + kShapedAside, layers::Item + 3);
    done->transform().set_local_scale({0.55f, 0.55f, 1});
    look(done, &ShapeDef::shaped);
    done->set_active(false);
    c.Shaped_Dough_1 = done;
}

}  // namespace

void build_Pasta_Dough_Shape45(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg"});
    auto c = world.create("Glaze_Donut_Making_3_KX")->add_component<K>();
    c->swipe_s = common::sound(world, {.name = "swipe_s", .clip = "whoosh", .parent = c->game_object().ref()});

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

    shape45::shape_parts(world, *c, board);
    c->Next_Btn = kit::next_to(world, {.canvas = room.canvas, .y = kNextY, .scene = scene::Pasta_Boiling});
}

}  // namespace game::scenes
