/*
 * Runs the blending as one timed sequence, started when an object named Bowl touches the one named
 * blender_machine. The sequence takes the bowl out of the child's hands, brings the blender
 * forward, swaps its pictures while the sound plays, and ends by dropping in Next. The tweens are
 * started without being awaited, so the waits between the steps set the timing.
 */
#include "game/kitchens/ingredients/blender_coll_donut_making_2_kx.h"

#include "engine/animation.h"
#include "engine/ease.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/drag_variants.h"
#include "game/kitchens/ingredients/bowl_helpers.h"
#include "game/kitchens/ingredients/jug_and_tilt.h"

namespace game {

namespace {

void stop_animation(engine::GameObject& object) {
    if (auto animator = object.component<engine::Animator>()) animator->set_enabled(false);
    if (auto animation = object.component<engine::Animation>()) animation->stop();
}

}  // namespace

void Blender_Coll_Donut_Making_2_KX::on_trigger_enter(engine::GameObject& other) {
    if (game_object().name != "blender_machine" || other.name != "Bowl") return;
    start_sequence(Blend(other.ref()));
}

engine::Sequence Blender_Coll_Donut_Making_2_KX::Blend(engine::Ref<engine::GameObject> bowl_object) {
    // Touch areas and drag go before the first wait, so that the finger no longer moves the bowl
    // from the spot it is given below.
    bowl::set_touch_area(game_object(), false);
    bowl::set_touch_area(*bowl_object, false);
    destroy(bowl_object->component<Drag_Item_Donut_Making_2_KX>());
    bowl_object->transform().set_local_position({-3.6f, -0.6f, 0});
    engine::tween_scale(bowl_object, {0.5f, 0.5f, 0.5f}, 0);
    bowl::hide(Hand_Bowl);
    co_await engine::wait(0.1);

    engine::tween_local_move(All_Blender, {4.76f, 0.2f, 0}, 1);
    engine::tween_scale(All_Blender, {1.25f, 1.25f, 1.25f}, 1);
    // Outlasts the one-second tweens by 0.1 s, so the pictures swap once the blender has arrived.
    co_await engine::wait(1.1);

    bowl::hide(Full_Beater);
    bowl::show(Half_Beater);
    bowl::show(Bowl_Mixture_Anim);
    co_await engine::wait(0.1);

    bowl::hide(All_item_in_Bowl);
    Mixture_s->play();
    co_await engine::wait(0.9);

    bowl::show(Final_Layer_Mixture);
    co_await engine::wait(3);

    stop_animation(*Final_Layer_Mixture);
    stop_animation(*Half_Beater);
    engine::tween_local_move(Next_Btn, {0, 0, 0}, 1.5).ease(engine::Ease::OutBounce);
    Mixture_s->stop();
    co_await engine::wait(1);

    cue().New_P_shine_1_down();
}

}  // namespace game
