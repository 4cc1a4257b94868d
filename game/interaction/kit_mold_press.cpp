/*
 * Runs a mold's cut as two timed sequences: settling on a marked place, then the press that shows
 * the cut pieces. Settling ends the drag and enables the knob; the press disables the knob again
 * and leaves the mold at rest, so carrying it further needs carry_mold_again.
 */
#include "game/interaction/kit_mold_press.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/animation_switch.h"

namespace game {

void Mold_Place::on_trigger_enter(engine::GameObject& other) {
    if (game_object().name != Game_Object || other.name != Col_Game_Object) return;
    start_sequence(Place_Mold(other.ref()));
}

void Mold_Place::fields(engine::FieldList& f) const { f.add("Hand", Hand).add("Hand_Mold_Btn", Hand_Mold_Btn); }

engine::Sequence Mold_Place::Place_Mold(engine::Ref<engine::GameObject> mold) {
    Stop_Carrying(*mold);
    // With its touch area off, the place cannot start a second settling while this one runs.
    scenes::kit::set_touch_area(game_object(), false);
    engine::tween_local_move(mold, {Pose_X, Pose_y, 0}, 0.5);
    Hand->set_active(false);
    co_await engine::wait(0.5);

    // The mold may have gone during the wait.
    if (!mold) co_return;
    Knob_On(*mold);
    Hand_Mold_Btn->set_active(true);
}

}  // namespace game

namespace game::scenes::kit {

namespace {

constexpr double kDownSeconds = 0.5;
// Once it has cut, the mold rises this high, quickly, and then goes to its rest.
constexpr float kLiftY = 1.23f;
constexpr double kCutShownSeconds = 0.2, kLiftSeconds = 0.2, kToRestSeconds = 0.5;

}  // namespace

// The definition is taken by value, so the sequence keeps its own copy across the waits.
engine::Sequence press_mold(MoldPressDef press) {
    if (press.knob) press.knob->set_enabled(false);
    press.knob_hand->set_active(false);
    engine::tween_local_move_y(press.mold, press.down_y, kDownSeconds);
    cue().Celebration_s();
    // Counted from the start of the descent: at 0.5 the cut comes as the mold reaches down_y, and
    // without a squash the whole press lasts 1.4 seconds.
    co_await engine::wait(press.cut_after);

    if (press.squash_seconds > 0) {
        anim::run_from_start(*press.mold);
        co_await engine::wait(press.squash_seconds);

        anim::stop(*press.mold);
    }
    if (press.click) press.click->play();
    for (const auto& piece : press.cuts)
        if (auto picture = piece->component<engine::SpriteRenderer>()) picture->set_enabled(true);
    co_await engine::wait(kCutShownSeconds);

    engine::tween_local_move_y(press.mold, kLiftY, kLiftSeconds);
    co_await engine::wait(kLiftSeconds);

    engine::tween_local_move(press.mold, press.rest, kToRestSeconds);
    co_await engine::wait(kToRestSeconds);
}

}  // namespace game::scenes::kit
