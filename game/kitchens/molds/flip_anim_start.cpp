/*
 * Answers the tap that opens the cutter scene. The button is switched off before the animations
 * restart, so a later press can't rewind them. The bar's animation then carries the scene on,
 * through its Complete_Anim event at 1.5 s.
 */
#include "game/kitchens/molds/flip_anim_start.h"

#include "engine/world.h"
#include "game/interaction/animation_switch.h"
#include "game/kitchens/molds/switch_off_button.h"

namespace game {

void Flip_Anim_Start::fields(engine::FieldList& f) const { f.add("Hand", Hand).add("Loading_Front", Loading_Front); }

void Flip_Anim_Start::Start_Anim_F() { start_sequence(Start_Anim()); }

engine::Sequence Flip_Anim_Start::Start_Anim() {
    co_await engine::wait(0.01);

    Switch_Off_Button(game_object());
    anim::run_from_start(game_object());
    Hand->set_active(false);
    anim::run_from_start(*Loading_Front);
}

const engine::Operations* Flip_Anim_Start::operations() const {
    static const engine::Operations ops = engine::operations_of<Flip_Anim_Start>({
        {"Start_Anim_F", &Flip_Anim_Start::Start_Anim_F},
    });
    return &ops;
}

}  // namespace game
