/*
 * Handles an egg landing on its target: one sequence checks the names, locks the egg, puts
 * Anim_item in its place and shows the crack button's hand 0.7 s later; the cracks are counted in
 * the controller's Egg_Btn.
 */
#include "game/kitchens/ingredients/collider_script_egg_donut_making_2_kx.h"

#include "engine/tween.h"
#include "engine/world.h"
#include "game/interaction/drag_variants.h"
#include "game/kitchens/ingredients/bowl_helpers.h"
#include "game/kitchens/ingredients/jug_and_tilt.h"

namespace game {

void Collider_Script_Egg_Donut_Making_2_KX::on_trigger_enter(engine::GameObject& other) {
    start_sequence(Egg_Drop(other.ref()));
}

engine::Sequence Collider_Script_Egg_Donut_Making_2_KX::Egg_Drop(engine::Ref<engine::GameObject> other) {
    co_await engine::wait(0.01);
    if (!other || game_object().name != Game_Object || other->name != Col_Game_Object) co_return;

    egg_break_s->play();
    bowl::set_touch_area(game_object(), false);
    destroy(component<Drag_Item_Donut_Making_2_KX>());
    bowl::hide(Hand);
    // Zero scale makes the egg vanish while its object stays active for the rest of the sequence.
    engine::tween_scale(game_object(), {0, 0, 0}, 0);
    bowl::show(Anim_item);
    bowl::restart_animation(*Anim_item);
    co_await engine::wait(0.7);

    bowl::show(Hand_Egg_Btn);
}

}  // namespace game
