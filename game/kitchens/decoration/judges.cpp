/*
 * Scores the dish against the order and plays the judges' reaction. No_Count adds up the weighted
 * matches when enabled, passes the total to Star_Controller and starts the count on the boards.
 * The judge scene runs its own timed sequences and reads that total through No_Count::_inst when
 * the eating ends, so the marks must be added by then. The star button then opens the pop-up.
 */
#include "game/kitchens/decoration/judges.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/serving/donut_controller_comparison_kx.h"
#include "game/serving/level_complete/star_controller.h"

namespace game {

using engine::Sequence;
using engine::wait;

engine::Slot<engine::Ref<No_Count>> No_Count::_inst;

namespace {

using Object = engine::Ref<engine::GameObject>;

void show_all(const std::array<Object, 5>& figures, bool on) {
    for (const Object& o : figures) o->set_active(on);
}

// The weight of each field, in the order of kDishFields; they add up to 10.
constexpr float kWeights[] = {2, 1.5f, 1.5f, 1, 1, 1, 1, 1};

// Ties go to the even number: a draw of 0.5 shows 0, one of 2.5 shows 2.
float round_half_even(float v) {
    // nearbyint follows the current rounding mode, so the mode is set for this call and then put
    // back for the rest of the program.
    int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    float r = std::nearbyint(v);
    std::fesetround(mode);
    return r;
}

}  // namespace

void Judge_Scene_Donut_Glaze_Donut_Script_KX::on_enable() {
    if (auto dish = world().find("Topping_Pasta_All_Items")) {
        Pasta_Shapes = dish;
        engine::tween_local_move(dish, {-0.208f, -1.5f, 0}, 0);
        engine::tween_scale(dish, {0.8f, 0.8f, 1}, 0);
    }
    if (auto holder = world().find("Donut_Controller")) engine::tween_local_move(holder, {0, 30, 0}, 0);
    start_sequence(Start_Action());
}

// Started sequences run alongside this one, so their own 0.1 s waits add on: eating shows at about
// 0.2 s and stops at about 3.3 s.
Sequence Judge_Scene_Donut_Glaze_Donut_Script_KX::Start_Action() {
    co_await wait(0.1);
    start_sequence(Ch_Eat_Anim());
    co_await wait(3.1);
    start_sequence(Ch_Stop_Eat_Anim());
}

Sequence Judge_Scene_Donut_Glaze_Donut_Script_KX::Ch_Eat_Anim() {
    co_await wait(0.1);
    show_all(Eat_Anim, true);
}

Sequence Judge_Scene_Donut_Glaze_Donut_Script_KX::Ch_Stop_Eat_Anim() {
    co_await wait(0.1);
    show_all(Eat_Anim, false);
    show_all(Hand, true);
    for (const Object& board : Points_Board) engine::tween_scale(board, {0.33f, 0.33f, 0}, 0);
    // Without a No_Count the total counts as 0, which gives sad lips.
    float m = No_Count::_inst ? No_Count::_inst->marks_total : 0;
    // A total between 5 and 6 starts neither reaction and leaves the neutral lips on. The half
    // weights make this possible: one 1.5 field and four fields of 1 give 5.5.
    if (m <= 5) start_sequence(Sad_Lips_Active());
    if (m >= 6) start_sequence(Happy_Lips_Active());
    engine::tween_local_move(Star_Pop_Btn, {0, 0, 0}, 1).ease(engine::Ease::OutBounce);
    cue().Celebration_s();
    cue().New_P_Ballon();
    cue().New_P_Confetty();
}

Sequence Judge_Scene_Donut_Glaze_Donut_Script_KX::Sad_Lips_Active() {
    co_await wait(0.01);
    // The neutral lips go only after a further 0.01 s wait, by which time the sad ones are on, so
    // the faces are not left without a mouth.
    start_sequence(Normals_Lip_Deactive());
    show_all(Sad_Lip, true);
}

Sequence Judge_Scene_Donut_Glaze_Donut_Script_KX::Happy_Lips_Active() {
    co_await wait(0.01);
    start_sequence(Normals_Lip_Deactive());
    show_all(Happy_Lip, true);
}

Sequence Judge_Scene_Donut_Glaze_Donut_Script_KX::Normals_Lip_Deactive() {
    co_await wait(0.01);
    show_all(Normal_Lip, false);
}

void Judge_Scene_Donut_Glaze_Donut_Script_KX::Star_Btn() {
    // One star pop-up per dish, however often the button is tapped on its way out.
    if (star_pressed_) return;
    star_pressed_ = true;
    start_sequence(Show_Star_Pop_Up_F());
}

Sequence Judge_Scene_Donut_Glaze_Donut_Script_KX::Show_Star_Pop_Up_F() {
    co_await wait(0.1);
    Star_Pop_Up->set_active(true);
    engine::tween_local_move(Star_Pop_Btn, {30, 0, 0}, 1);
}

void Judge_Scene_Donut_Glaze_Donut_Script_KX::fields(engine::FieldList& f) const {
    // The field names, made once: the list keeps only views of them.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const char* s : {"1a", "1b", "2a", "2b", "3"})
            for (const char* part : {"", "_Eat_Anim", "_Hand", "_Happy_Lip", "_Sad_Lip", "_Normal_Lip"})
                n.push_back(std::string("Ch_") + s + part);
        for (const char* s : {"1", "2", "3"}) n.push_back(std::string("Ch_") + s + "_Points_Board");
        return n;
    }();
    // This order must match the name parts above, because k picks from both. For i = 2 and k = 3,
    // names[15] is Ch_2a_Happy_Lip and the object is Happy_Lip[2]. The 5 times 6 figure names fill
    // 0 to 29, so the boards start at 30.
    const Five* lists[] = {&Ch, &Eat_Anim, &Hand, &Happy_Lip, &Sad_Lip, &Normal_Lip};
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 6; ++k) f.add(names[i * 6 + k], (*lists[k])[i]);
    for (int i = 0; i < 3; ++i) f.add(names[30 + i], Points_Board[i]);
    f.add("Star_Pop_Btn", Star_Pop_Btn).add("Star_Pop_Up", Star_Pop_Up);
}

void No_Count::on_enable() {
    // The first counter enabled takes the slot, and the judge scene reads its total from there.
    if (!_inst) _inst = ref<No_Count>();
    sprinkle_find_cheak = true;
    candy_1_find_cheak = candy_2_find_cheak = candy_3_find_cheak = candy_4_find_cheak = true;
    Add_marks();
}

void No_Count::Add_marks() {
    if (auto* holder = Donut_Controller_Comparison_KX::_inst.try_get()) {
        const Order_Taking& taking = holder->order_taking;
        const Donut_Creat& order = taking.donut_order_generate.at(0);
        // The index picks both the field and its weight, so kWeights needs an entry for each entry
        // of kDishFields, in the same order. A dish matching only the first two fields adds 2 +
        // 1.5 = 3.5.
        for (std::size_t i = 0; i < std::size(kDishFields); ++i)
            if (order.*kDishFields[i].member == taking.order_making.*kDishFields[i].member) marks_total += kWeights[i];
    }
    Star_Controller::marks_total = marks_total;
    world().trace("judge marks " + Plain(marks_total));
    start_sequence(Counter());
}

// Prints two decimals, then strips trailing zeros: 7.40 becomes 7.4. For 10.00 the stripping stops
// at the point, which goes next, so the zero of 10 survives.
std::string No_Count::Plain(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// Spans one mark either side of the total, kept within 0 to 10: 5.5 gives 4.5 to 6.5, 9.5 gives
// 8.5 to 10, and 0 gives 0 to 1.
std::pair<float, float> No_Count::Mark_Range(float m) {
    if (m >= 9) return {m - 1, 10};
    if (m > 1) return {m - 1, m + 1};
    return {0, m + 1};
}

Sequence No_Count::Counter() {
    number_counter = 0;
    const engine::Ref<engine::Text> labels[] = {Marks_Text_Ch_1, Marks_Text_Ch_2, Marks_Text_Ch_3};
    while (number_counter < marks_total) {
        for (const auto& label : labels) label->text = Plain(number_counter);
        co_await wait(0.085);
        // Rounding to two decimals at each step keeps the error of adding 0.1 from building up in
        // the shown number. A total of 5.5 takes 55 steps of 0.085 s, about 4.7 s.
        number_counter = static_cast<float>(std::round((static_cast<double>(number_counter) + 0.1) * 100) / 100);
    }
    float m = marks_total;
    auto [lo, hi] = Mark_Range(m);
    for (const auto& label : labels) {
        // Each board draws separately, so the three marks can differ. For a total of 5.5 the
        // rounded mark is 4, 5 or 6.
        float mark = round_half_even(world().random().range(lo, hi));
        label->text = Plain(mark) + "/10";
    }
    // The sound follows the computed total, not the drawn marks. Totals of 4 or less, including 0,
    // get the last one.
    if (m > 7)
        best->play();
    else if (m > 4)
        better->play();
    else if (m > -1)
        good->play();
}

void No_Count::fields(engine::FieldList& f) const {
    f.add("Marks_Text_Ch_1", Marks_Text_Ch_1)
        .add("Marks_Text_Ch_2", Marks_Text_Ch_2)
        .add("Marks_Text_Ch_3", Marks_Text_Ch_3)
        .add("good", good)
        .add("better", better)
        .add("best", best);
}

void Close_Eyes_Script::on_enable() { start_sequence(Blink()); }

Sequence Close_Eyes_Script::Blink() {
    auto overlay = component<engine::SpriteRenderer>();
    co_await wait(0.01);
    // Each round is 0.7 s with the overlay off and 0.1 s with it on, about 5.6 s in all. A round
    // ends with the overlay on, hence the last switch-off after the loop.
    for (int i = 0; i < 7; ++i) {
        overlay->set_enabled(false);
        co_await wait(0.7);
        overlay->set_enabled(true);
        co_await wait(0.1);
    }
    overlay->set_enabled(false);
}

}  // namespace game
