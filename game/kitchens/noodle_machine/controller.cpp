/*
 * Runs the timed show that follows a press on the noodle machine's start button: the sheet sinks,
 * the strands grow out and the heap rises on the plate. Machine_Btn_On_F, registered by name in
 * operations(), starts the coroutine, whose waits pace overlapping tweens over about 10.6 seconds
 * before Next slides in.
 */
#include "game/kitchens/noodle_machine/controller.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/next_slide.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/press_hold_button.h"

namespace game {

using engine::tween_scale_y;
using engine::wait;

engine::Slot<engine::Ref<Six_Shape_Making_Pasta>> Six_Shape_Making_Pasta::_inst;

void Six_Shape_Making_Pasta::start() {
    // The first controller to start keeps the slot; the dough's feed step reaches the button, lid
    // and prompt through it.
    if (!_inst) _inst = ref<Six_Shape_Making_Pasta>();
}

void Six_Shape_Making_Pasta::fields(engine::FieldList& f) const {
    f.add("Machine_on_btn", Machine_on_btn)
        .add("Machine_off_btn", Machine_off_btn)
        .add("Full_Dough", Full_Dough)
        .add("Machine_Cap", Machine_Cap)
        .add("Machine_Btn_Hand", Machine_Btn_Hand)
        .add("Sprite_Mask", Sprite_Mask)
        .add("All_Nodle", All_Nodle)
        .add("Noodle_01_In_Plate", Noodle_01_In_Plate)
        .add("Next_Btn", Next_Btn)
        .add("VO_Press_Btn", VO_Press_Btn)
        .add("Machine_Sound", Machine_Sound);
}

engine::Sequence Six_Shape_Making_Pasta::Machine_Btn_On() {
    co_await wait(0.1);

    Machine_Btn_Hand->set_active(false);
    Machine_on_btn->component<Press_Hold_Button>()->set_enabled(false);
    scenes::kit::set_touch_area(Machine_on_btn, false);
    Machine_on_btn->component<engine::SpriteRenderer>()->set_enabled(true);
    Machine_off_btn->component<engine::SpriteRenderer>()->set_enabled(false);
    engine::tween_scale(Full_Dough, {0.3f, 0.3f, 0}, 2.5);
    engine::tween_local_move(Full_Dough, {0, 4.34f, 0}, 2.5);
    Machine_Sound->play();
    co_await wait(0.5);

    Sprite_Mask->set_active(true);
    All_Nodle->set_active(true);
    // This growth lasts 3.5 seconds but the wait below only 2.5, so the heap starts rising while
    // the strands are still lengthening.
    tween_scale_y(Sprite_Mask, 0.3f, 3.5);
    co_await wait(2.5);

    tween_scale_y(Noodle_01_In_Plate, 1, 2.5);
    co_await wait(2.5);

    tween_scale_y(Noodle_01_In_Plate, 1.3f, 2.5);
    co_await wait(2.5);

    tween_scale_y(Noodle_01_In_Plate, 2, 2.5);
    // The slide takes 8.5 seconds against a 2.5 second wait, so the strands are still moving when
    // Next appears. Stopping the sound also stops the crank, which turns while it plays.
    engine::tween_local_move_y(Sprite_Mask, -5.79f, 8.5);
    Machine_Sound->stop();
    co_await wait(2.5);

    slide_in_next(Next_Btn);
    cue().Celebration_s();
    cue().New_P_Ballon();
}

void Six_Shape_Making_Pasta::Machine_Btn_On_F() { start_sequence(Machine_Btn_On()); }

const engine::Operations* Six_Shape_Making_Pasta::operations() const {
    static const engine::Operations ops = engine::operations_of<Six_Shape_Making_Pasta>({
        {"Machine_Btn_On", &Six_Shape_Making_Pasta::Machine_Btn_On_F},
    });
    return &ops;
}

}  // namespace game
