/*
 * Runs timed effects that begin when their object is enabled. The number's text is written both by
 * the frame update and by a sequence, with b_start telling the update when to keep off; the
 * container's slide is one sequence of two tweens.
 */
#include "game/effects/panel_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/animation.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace game {

namespace {

// The number runs up this much each second.
constexpr float kRunUpPerSecond = 5;

}  // namespace

// --- the number that runs up ---

void TextEnable::on_enable() {
    val = static_cast<float>(startVal);
    show(std::to_string(startVal));
    b_start = true;
    start_sequence(Run_Up());
}

void TextEnable::update() {
    if (!b_start) return;
    if (val > 0) {
        val += kRunUpPerSecond * static_cast<float>(world().delta_time());
        // Shown rounded down: half a second after a start of 10, val is 12.5 and the text 12.
        a = static_cast<int>(std::floor(val));
        show(std::to_string(a));
    } else {
        val = static_cast<float>(startVal);
    }
}

engine::Sequence TextEnable::Run_Up() {
    waitingVal = i_wait;
    co_await engine::wait(i_wait);

    // Cleared before the text goes blank, or the next update would write the number over it.
    b_start = false;
    show("");
    co_await engine::wait(0.3);

    show(std::to_string(endVal));
}

void TextEnable::show(const std::string& text) {
    if (auto t = component<engine::Text>()) t->text = text;
}

// --- scrolling containers ---

void Scroll_Item_Move_By_Value::on_enable() { start_sequence(Slide()); }

engine::Sequence Scroll_Item_Move_By_Value::Slide() {
    auto rt = Container->component<engine::RectTransform>();
    if (!rt) co_return;
    if (vertical())
        tween_anchor_y(rt, First_Value, 1);
    else
        tween_anchor_x(rt, First_Value, 1);
    co_await engine::wait(1);

    // Checked again because the rect may have gone during the wait.
    if (!rt) co_return;
    if (vertical())
        tween_anchor_y(rt, Second_Value, 1);
    else
        tween_anchor_x(rt, Second_Value, 1);
}

}  // namespace game
