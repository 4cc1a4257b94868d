// The parts of "4b_Pasta_Dough_Shape45" that each shape has of its own: the goal cards, and the
// penne's dough strips, tubes and knife.
#include "game/kitchens/shape45/shape_parts.h"

#include <string>
#include <vector>

#include "game/core/motion_effects.h"
#include "game/interaction/kit_knife.h"
#include "game/interaction/kitchen_kit.h"
#include "game/kitchens/shape45/drags.h"
#include "game/kitchens/shape45/penne_stage_start.h"

namespace game::scenes::shape45 {

namespace {

using K = Glaze_Donut_Making_3_KX;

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
        Ref<GameObject> marks =
            sprite(world, name + "_Swipe_Marks", "swipe_marks", {0, 0, -0.1f}, layers::Item + 5, strip);
        marks->component<engine::SpriteRenderer>()->color.a = 0.8f;
        // The marks squeeze a little, this way.
        marks->add_component<ArrowEffect>();
        // Its hand swipes across it as soon as it can be swiped.
        Ref<GameObject> hand = kit::hint(
            world, {.name = "Hand_" + name, .parent = strip, .shown = true, .at = {-1.8f, 0, -3}, .to = {1.8f, 0, -3}});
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
struct KnifeStage {
    Ref<GameObject> stage, knife, hint;
};
KnifeStage knife_stage(World& world, Ref<GameObject> board) {
    Ref<GameObject> stage = common::group(world, "Penne_Knife_Stage", {0, 0, 0}, board);
    stage->add_component<Penne_Stage_Start>()->Cut_Tasks = true;
    // The knife's hint, shown a second after the knife comes: the first cut's guide and "Cut along the line!".
    Ref<GameObject> hint = common::group(world, "Knife_Indication", {0, 0, 0}, stage);
    kit::prompt(world,
                {.name = "vo_cut_along_the_line", .clip = "vo_cut_along_the_line", .parent = hint, .on_show = true});
    std::vector<kit::CutDef> cuts;
    for (int i = 0; i < 2; ++i) {
        std::string n = std::to_string(i + 1);
        Ref<GameObject> whole =
            sprite(world, "Penne_Tube_" + n, "penne_tube_long", {0, kStripY[i], 0}, layers::Item + 3, stage);
        Ref<GameObject> cut =
            sprite(world, "Penne_Tube_" + n + "_Cut", "penne_tube_cut", {0, kStripY[i], 0}, layers::Item + 3, stage);
        for (auto& t : {whole, cut}) t->transform().set_local_scale({kStripScale.x, 0.9f, 1});
        cut->set_active(false);
        cuts.push_back({.before = whole,
                        .after = cut,
                        .first = {kCutX, kStripY[i] + 0.45f, 0},
                        .last = {kCutX, kStripY[i] - 0.45f, 0}});
    }
    // Two cuts finish the penne; the knife still shows a third bar, which has nothing to cut.
    Ref<GameObject> third = common::group(world, "Penne_Bar_3", {0, 0, 0}, stage);
    third->set_active(false);
    // The knife is laid out where it comes to, so that its hints start from there, and then
    // waits off to the right.
    Ref<GameObject> knife_in = common::group(world, "Penne_Knife_In", kKnifeIn, stage);
    kit::knife<Drag_Main_Knife, Knife_Coll_1>(
        world,
        {.name = "Penne", .parent = knife_in, .bars = stage, .cuts = cuts, .after_last_bar = third, .hint = hint});
    knife_in->transform().set_local_position(kKnifeIn + Vec3{kKnifeAway, 0, 0});
    stage->set_active(false);
    return {stage, knife_in, hint};
}

// A goal card on the wall: a picture of the pasta the child is making, swaying a little.
struct GoalCard {
    Ref<GameObject> card, pasta;
};
GoalCard goal_card(World& world, int shape, Ref<GameObject> parent) {
    std::string n = std::to_string(shape);
    Ref<GameObject> card =
        sprite(world, "Shape_" + n + "_Goal", "shape_button_bg", kGoal, layers::Backdrop + 1, parent);
    card->transform().set_local_scale({kGoalScale, kGoalScale, 1});
    card->add_component<CranEffect>();
    Ref<GameObject> pasta =
        sprite(world, "Shape_" + n + "_Goal_Pasta", "pasta_shape_" + n, {0, 0, -0.1f}, layers::Backdrop + 2, card);
    return {card, pasta};
}

// What each shape shows of its own, hidden until the controller shows it: fusilli their goal
// card; penne their goal card, then the strips, the tubes and the knife, each in its turn.
}  // namespace

void shape_parts(World& world, K& c, Ref<GameObject> board) {
    GoalCard four = goal_card(world, 4, common::group(world, "Shape_4_Goal_Card", {0, 0, 0}));
    GoalCard five = goal_card(world, 5, {});
    Ref<GameObject> strips_stage = common::group(world, "Shape_5_Strips_Stage", {0, 0, 0}, board);
    strips(world, c, strips_stage);
    KnifeStage knife = knife_stage(world, board);
    c.All_Things_Shape_4 = {four.card, four.pasta};
    c.All_Things_Shape_5 = {five.card, strips_stage, knife.stage, knife.knife, knife.hint};
    for (const Ref<GameObject>& o : {four.card, four.pasta, five.card, strips_stage}) o->set_active(false);
    knife.hint->set_active(false);
}

}  // namespace game::scenes::shape45
