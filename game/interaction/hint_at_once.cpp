/*
 * Decides frame by frame whether a hint hand is shown. Hint_At_Once checks its own conditions
 * first and asks Hint_Timing only when they hold; a failed condition restarts the wait, as a press
 * or an open pop-up does. Point_Hand_At separately places and tilts a hand on a canvas.
 */
#include "game/interaction/hint_at_once.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/interaction/hint_and_guards.h"

namespace game {

Hint_Timing::Moment Hint_Timing::next(const engine::World& world) {
    const engine::Input& input = world.input();
    if (Wating_for_hint_script::popup_value != 0 || input.pointer_held || input.pointer_pressed_this_frame) {
        waited = 0;
        return Moment::Hide;
    }
    if (input.pointer_released_this_frame) waited = 0;
    // The release frame's own time counts too: with a delay of 0.8 and frames of 0.25 s, the
    // fourth frame reaches 1.0 and shows the hand.
    waited += world.delta_time();
    return waited >= delay ? Moment::Show : Moment::Wait;
}

void Hint_At_Once::on_enable() {
    timing_.waited = 0;
    if (hint_hand) hint_hand->set_active(false);
}

namespace {

// Shown, and its touch area (if it has one) on.
bool answers(const engine::Ref<engine::GameObject>& target) {
    if (!target) return true;
    if (!target->active_in_hierarchy()) return false;
    auto box = target->component<engine::BoxCollider>();
    return !box || box->enabled();
}

bool shown(const engine::Ref<engine::GameObject>& hand) { return hand && hand->active_self(); }

}  // namespace

void Hint_At_Once::update() {
    // Copied every frame, so a changed delay takes effect even in the middle of a wait.
    timing_.delay = delay;
    if (Rides_On) {
        engine::Vec3 at = Rides_On->transform().position();
        engine::Vec3 own = transform().position();
        transform().set_position({at.x, at.y, own.z});
    }
    bool its_time = !Only_While || Only_While->active_in_hierarchy();
    if (!answers(Target) || shown(Gives_Way_To) || !its_time) {
        hint_hand->set_active(false);
        timing_.waited = 0;
        return;
    }
    Hint_Timing::Moment moment = timing_.next(world());
    if (moment == Hint_Timing::Moment::Hide)
        hint_hand->set_active(false);
    else if (moment == Hint_Timing::Moment::Show && !hint_hand->active_self())
        hint_hand->set_active(true);
}

void Point_Hand_At(engine::GameObject& hand, engine::Vec2 at) {
    // The bottom strip (canvas units), and how far over the hand leans at most, so that it still
    // reads as a hand pointing at the button.
    constexpr float kBottomStrip = 80;
    constexpr float kMostLean = 70;
    auto rt = hand.component<engine::RectTransform>();
    engine::Canvas* canvas = engine::canvas_of(hand);
    if (!rt || !canvas) return;
    engine::Vec2 screen = hand.world().screen_size();
    float scale = engine::canvas_scale(*canvas, screen);
    rt->anchor = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    // Screen y grows downwards and canvas y upwards, hence the swapped subtraction. At scale 2 on
    // an 800 by 600 screen, (600, 100) becomes (100, 100).
    rt->anchored_position = {(at.x - screen.x / 2) / scale, (screen.y / 2 - at.y) / scale};
    float hangs = rt->size.y / 2 * scale;
    float room = std::max(0.0f, screen.y - kBottomStrip * scale - at.y);
    // Tilted by an angle, the hand reaches down hangs times its cosine: hangs 100 and room 50 give
    // 60 degrees, while room 0 would give 90 and is capped at 70. The first test also keeps a hand
    // of zero height out of the division.
    float lean = room >= hangs ? 0 : std::min(kMostLean, std::acos(room / hangs) / engine::kDegToRad);
    if (at.x > screen.x / 2) lean = -lean;
    engine::Vec3 euler = hand.transform().local_euler();
    hand.transform().set_local_euler({euler.x, euler.y, lean});
}

void One_Hint_At_A_Time::start() {
    if (auto book_hand = world().find("Hint_Hand_Book")) book_hand->set_active(false);
}

}  // namespace game
