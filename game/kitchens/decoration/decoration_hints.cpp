/*
 * Decides on each update whether the hint hand shows and which button it points at. Target picks
 * the button from the state of the scene, timing_ says whether a hint is due, and update combines
 * the two and then checks that the button is really on the screen.
 */
#include "game/kitchens/decoration/decoration_hints.h"

#include "engine/render.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace game {

namespace {

// Where the Next button waits off the right edge until it is brought in.
constexpr float kNextParkedX = 300;

}  // namespace

void Decoration_Hints::start() { timing_.waited = timing_.delay; }

// The order matters: a Next button left of kNextParkedX ends the hints, then an open row decides
// alone. If that row has no active button the answer is null, not First_Kind.
engine::GameObject* Decoration_Hints::Target() const {
    if (Next_Btn && Next_Btn->component<engine::RectTransform>()->anchored_position.x < kNextParkedX) return nullptr;
    for (std::size_t r = 0; r < Rows.size() && r < Row_Buttons.size(); ++r) {
        if (!Rows[r] || !Rows[r]->active_in_hierarchy()) continue;
        for (const engine::Ref<engine::GameObject>& button : Row_Buttons[r])
            if (button && button->active_in_hierarchy()) return button.try_get();
        return nullptr;
    }
    return First_Kind && First_Kind->active_in_hierarchy() ? First_Kind.try_get() : nullptr;
}

void Decoration_Hints::update() {
    if (!Hand) return;
    engine::GameObject* target = Target();
    Hint_Timing::Moment moment = timing_.next(world());
    // Wait keeps a hand that is already up but does not bring up a hidden one.
    bool show = target && (moment == Hint_Timing::Moment::Show ||
                           (moment == Hint_Timing::Moment::Wait && Hand->active_self()));
    if (show) {
        engine::Rect rect = engine::ui_screen_rect(*target);
        // The kinds slide in from the top: the hand waits until its button is there.
        show = rect.size().x >= 1 && engine::Rect{{0, 0}, world().screen_size()}.contains(rect.center());
        if (show) Point_Hand_At(*Hand, {rect.center().x, rect.center().y + 0.2f * rect.size().y});
    }
    if (show && Scroll_Hand && Scroll_Hand->active_self()) Scroll_Hand->set_active(false);
    if (Hand->active_self() != show) Hand->set_active(show);
}

}  // namespace game
