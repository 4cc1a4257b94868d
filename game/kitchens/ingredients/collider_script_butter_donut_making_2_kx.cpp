/*
 * Handles the butter landing on its target: one sequence checks the names, locks the butter,
 * slides it into place, swaps it for an animation, then shows the finished item and brings in the
 * next ingredient.
 */
#include "game/kitchens/ingredients/collider_script_butter_donut_making_2_kx.h"

#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/drag_variants.h"
#include "game/kitchens/ingredients/bowl_helpers.h"
#include "game/kitchens/ingredients/controller.h"
#include "game/kitchens/ingredients/jug_and_tilt.h"

namespace game {

void Collider_Script_Butter_Donut_Making_2_KX::on_trigger_enter(engine::GameObject& other) {
    start_sequence(Butter_Drop(other.ref()));
}

engine::Sequence Collider_Script_Butter_Donut_Making_2_KX::Butter_Drop(engine::Ref<engine::GameObject> other) {
    co_await engine::wait(0.01);
    // The other object may be destroyed during the short wait, so the reference is tested before
    // its name is read.
    if (!other || game_object().name != Game_Object || other->name != Col_Game_Object) co_return;

    cue().Celebration_s();
    bowl::set_touch_area(game_object(), false);
    destroy(component<Drag_Item_Donut_Making_2_KX>());
    bowl::hide(Hand);
    engine::tween_local_move(game_object(), {x_pos, y_pos, 0}, 0.3);
    co_await engine::wait(0.3);

    // Scaled to nothing rather than deactivated: the butter's object stays active while its own
    // sequence runs on.
    engine::tween_scale(game_object(), {0, 0, 0}, 0);
    bowl::show(Anim_item);
    co_await engine::wait(2.1);

    bowl::show(Active_Item);
    cue().Click_s();
    co_await engine::wait(0.1);

    engine::tween_local_move(Next_item, {0, 0, 0}, 0.3);
    co_await engine::wait(0.4);

    bowl::show(Hand);
    if (auto* controller = Donut_Making_2_Main_KX::_inst.try_get()) controller->v_add_salt->play();
}

}  // namespace game
