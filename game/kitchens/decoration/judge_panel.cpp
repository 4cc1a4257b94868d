/*
 * Builds the judges' room as one hidden panel and hands its pieces to the two scripts that play
 * it. The judge script gets the figures, faces, boards and star button; the marks script gets the
 * board texts and verdict sounds. Both sit on the panel itself, and the arrays they receive are
 * filled by index, so the order of the tables here is the order the scripts see.
 */
#include "game/kitchens/decoration/judge_panel.h"

#include <array>
#include <string>

#include "engine/render.h"
#include "game/core/scene_parts.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/world_tap_button.h"
#include "game/kitchens/decoration/judges.h"

namespace game::scenes {

namespace {

using common::track;
using engine::AnimProperty;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using engine::World;

// --- the judges ---
constexpr std::array<const char*, 5> kSuffix{"1a", "1b", "2a", "2b", "3"};
// Runs parallel to kSuffix and kFigureX: index 2 is judge 2a, drawn as judge_boy at x -1.0.
constexpr std::array<const char*, 5> kFigure{"judge_girl", "judge_boy", "judge_boy", "judge_girl", "judge_chef"};
// Clear of the corner buttons on the left ("say it again" is level with the faces).
constexpr std::array<float, 5> kFigureX{-4.1f, -2.75f, -1.0f, 0.45f, 3.9f};
constexpr float kFigureY = 0.35f;
// Each judge's board on the wall above them.
constexpr std::array<float, 3> kBoardX{-3.42f, -0.27f, 3.9f};
constexpr float kBoardY = 2.2f;
// World orders of the panel: the room, the judges and their faces, their table; the dish is above.
constexpr int kRoomOrder = -40, kFigureOrder = -30, kFaceOrder = -28, kEatOrder = -26, kTableOrder = -10;
// Where the star button's holder stands; the button itself starts lower and is a child of it.
constexpr Vec3 kStarBtn{5.1f, -1.1f, 0};
// The marks on the boards, in world font units.
constexpr float kMarksSize = 180;

}  // namespace

// Pasta_Shapes, Sprinkle_Parent, Ch_Array and the single Marks_Text are not set here. star_popup
// is only stored for the judge script, not shown.
Ref<GameObject> judge_panel(World& world, Ref<GameObject> star_popup) {
    auto panel = common::group(world, "Judge_Panel", {0, 0, 0});
    panel->add_component<Judge_Scene>();
    auto judge = panel->add_component<Judge_Scene_Donut_Glaze_Donut_Script_KX>();
    auto marks = panel->add_component<No_Count>();
    common::sprite(world, "Judges_Room", "judges_room", {0, 0, 0}, kRoomOrder, panel);
    common::sprite(world, "Judges_Table", "judges_table", {0, -2.3f, 0}, kTableOrder, panel);

    for (std::size_t i = 0; i < kSuffix.size(); ++i) {
        std::string ch = std::string("Ch_") + kSuffix[i];
        auto figure = common::sprite(world, ch, kFigure[i], {kFigureX[i], kFigureY, 0}, kFigureOrder, panel);
        judge->Ch[i] = figure;
        // The face parts are children of the figure, so their positions are offsets from it and
        // the same numbers serve all five judges. The normal lips are the ones left visible at
        // first.
        judge->Normal_Lip[i] =
            common::sprite(world, ch + "_Normal_Lip", "lips_normal", {0, 0.35f, 0}, kFaceOrder, figure);
        auto happy = common::sprite(world, ch + "_Happy_Lip", "lips_happy", {0, 0.35f, 0}, kFaceOrder, figure);
        auto sad = common::sprite(world, ch + "_Sad_Lip", "lips_sad", {0, 0.35f, 0}, kFaceOrder, figure);
        happy->set_active(false);
        sad->set_active(false);
        judge->Happy_Lip[i] = happy;
        judge->Sad_Lip[i] = sad;
        // Mouth and fork share this group, so one switch starts or stops the whole eating picture.
        // Its order of -26 draws it over the lips at -28.
        auto eat = common::group(world, ch + "_Eat_Anim", {0, 0, 0}, figure);
        auto mouth = common::sprite(world, "Chewing", "mouth_eating", {0, 0.35f, 0}, kEatOrder, eat);
        common::animator(
            mouth,
            common::looping_clip("Chew", 0.4f, {track(AnimProperty::LocalScaleY, {{0, 1}, {0.2f, 0.5f}, {0.4f, 1}})}));
        // One fork trip lasts 0.8, two chews of 0.4. The fork is highest at 0.4, just when the
        // mouth is back at full height. The clip's keys replace the y of -0.2 given here.
        auto fork = common::sprite(world, "Fork", "judge_fork", {0.45f, -0.2f, 0}, kEatOrder + 1, eat);
        common::animator(fork, common::looping_clip(
                                   "Fork_To_Mouth", 0.8f,
                                   {track(AnimProperty::LocalPositionY, {{0, -0.6f}, {0.4f, 0.1f}, {0.8f, -0.6f}})}));
        eat->set_active(false);
        judge->Eat_Anim[i] = eat;
        // Hangs on the figure and not on the eating group, so it can be shown without the chewing.
        auto hand = common::sprite(world, ch + "_Hand", "judge_hand_fork", {0.55f, -0.45f, 0}, kEatOrder, figure);
        hand->set_active(false);
        judge->Hand[i] = hand;
        auto eyes = common::sprite(world, ch + "_Closed_Eyes", "eyes_closed", {0, 0.75f, 0}, kFaceOrder, figure);
        eyes->add_component<Close_Eyes_Script>();
    }
    // The three texts are separate fields, so an array of pointers to them lets the loop fill them
    // by index.
    Ref<engine::Text>* labels[] = {&marks->Marks_Text_Ch_1, &marks->Marks_Text_Ch_2, &marks->Marks_Text_Ch_3};
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        // Five figures share three boards: the first two hang midway over a pair, (-4.1 - 2.75) /
        // 2 being about -3.42, and the third is right above the single judge at 3.9.
        auto board = common::sprite(world, "Ch_" + n + "_Points_Board", "points_board", {kBoardX[i], kBoardY, 0},
                                    kFaceOrder, panel);
        // Flat in x and y, the board and its text cannot be seen until the scale is raised.
        board->transform().set_local_scale({0, 0, 1});
        judge->Points_Board[i] = board;
        *labels[i] =
            common::world_text(world, "Marks_Text_Ch_" + n, "", {0, -0.1f, 0}, kMarksSize, common::color::cream, board);
    }
    marks->good = common::sound(world, {.name = "good", .clip = "vo_good", .parent = panel});
    marks->better = common::sound(world, {.name = "better", .clip = "vo_better", .parent = panel});
    marks->best = common::sound(world, {.name = "best", .clip = "vo_best", .parent = panel});

    auto star_place = common::group(world, "Star_Btn_Place", kStarBtn, panel);
    // Starts 6 units below its holder, so a local position of zero is its resting place at
    // kStarBtn.
    auto star = common::sprite(world, "Star_Pop_Btn", "btn_star", {0, -6, 0}, kTableOrder + 5, star_place);
    kit::box(star, {.size = {1.6f, 1.6f, 4}});
    // Captures the reference and looks it up at each tap, so a tap after the judge script is gone
    // does nothing.
    star->add_component<World_Tap_Button>()->on_tap = [judge] {
        if (auto* j = judge.try_get()) j->Star_Btn();
    };
    // As a child of the star, the hand travels with it; the spoken prompt in turn belongs to the
    // hand and is tied to its being shown.
    auto hand =
        kit::hint(world, {.name = "Star_Hand", .parent = star, .motion = kit::Motion::Tap, .at = {0.3f, -0.2f, -3}});
    kit::point_at(hand, star);
    kit::prompt(world, {.name = "vo_tap_the_star", .clip = "vo_tap_the_star", .parent = hand, .on_show = true});
    judge->Star_Pop_Btn = star;
    judge->Star_Pop_Up = star_popup;
    panel->set_active(false);
    return panel;
}

}  // namespace game::scenes
