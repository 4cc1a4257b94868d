/*
 * Carrying a plate or the spoon onto the pan starts a timed sequence that swaps the item for its
 * animation, shows the result and brings in what comes next. The salt bottle's two hooks only
 * trigger the salt layer.
 */
#include "game/kitchens/sauce/receivers.h"

#include "engine/tween.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/next_slide.h"

namespace game {

using engine::wait;

engine::Sequence Coll_Plate_Sauce_Making::Play(engine::Ref<engine::GameObject>) {
    cue().Celebration_s();
    Switch_Off_Item();
    Anim_Plate->set_active(true);
    Hand_Plate->set_active(false);
    co_await wait(1);

    Active_Ing_In_Pan->set_active(true);
    co_await wait(0.5);

    engine::tween_local_move(Next_Item, {0, 0, 0}, 1);
    co_await wait(1);

    // Held back until the 1 s slide is over.
    Next_Indi->set_active(true);
}

engine::Sequence Coll_Spoon_Sauce::Play(engine::Ref<engine::GameObject>) {
    cue().Celebration_s();
    Switch_Off_Item();
    Hand->set_active(false);
    Anim_Spoon->set_active(true);
    co_await wait(4);

    Controller->Oil_Particle_Bubble->set_active(false);
    Anim_Souce_in_Pane->set_active(true);
    co_await wait(1);
    co_await wait(4);

    // The waits of 1 and 4 s match the 5 s forming clip, so the sauce is full size before the
    // ingredients vanish.
    Item_In_Pan->set_active(false);
    co_await wait(3);

    Anim_Sauce_2->set_active(true);
    slide_in_next(Next_Btn);
    cue().Celebration_s();
    cue().New_P_Heart();
}

void Salt_Bottle_Coll_Sauce_Make::Pour_Started() {
    Salt_Layer_Trigger(pour_controller(Controller, game_object()), true, "1st_anim");
}

void Salt_Bottle_Coll_Sauce_Make::Poured() {
    // Melting starts at full opacity, where falling ends, so this trigger must come second.
    Salt_Layer_Trigger(pour_controller(Controller, game_object()), false, "2nd_anim");
}

}  // namespace game
