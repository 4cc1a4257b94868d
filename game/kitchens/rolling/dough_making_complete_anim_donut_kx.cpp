#include "game/kitchens/rolling/dough_making_complete_anim_donut_kx.h"

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/animation_switch.h"
#include "game/interaction/kit_wave.h"
#include "game/interaction/next_slide.h"
#include "game/kitchens/rolling/controller.h"
#include "game/kitchens/rolling/drags.h"

namespace game {

namespace {

// The dough takes the picture another object holds.
void Give_Picture(const engine::Ref<engine::GameObject>& dough, const engine::Ref<engine::GameObject>& holder) {
    auto to = dough->component<engine::SpriteRenderer>();
    auto from = holder->component<engine::SpriteRenderer>();
    // If either side has no sprite renderer, the dough keeps its present picture and the rolling
    // goes on.
    if (!to || !from) {
        engine::log_line(dough->name + ": no picture to take from " + holder->name);
        return;
    }
    to->sprite = from->sprite;
}

// The dough lies still: its rolling animation and its wobble stop where they are.
void Stop_Dough(const engine::Ref<engine::GameObject>& dough) {
    anim::run(dough, false);
    scenes::kit::switch_wave(dough, false);
}

}  // namespace

void Dough_Making_Complete_Anim_Donut_KX::fields(engine::FieldList& f) const {
    f.add("Rolling_Pin", Rolling_Pin)
        .add("Dough_1", Dough_1)
        .add("Next_Btn", Next_Btn)
        .add("Hand", Hand)
        .add("Main_Dough", Main_Dough)
        .add("Ch_Dough_Sprite_1", Ch_Dough_Sprite_1)
        .add("Ch_Dough_Sprite_2", Ch_Dough_Sprite_2)
        .add("drag_roll_s", drag_roll_s);
}

void Dough_Making_Complete_Anim_Donut_KX::Change_Dough_Sprite_Function_1() {
    Give_Picture(Main_Dough, Ch_Dough_Sprite_1);
}

void Dough_Making_Complete_Anim_Donut_KX::Change_Dough_Sprite_Function_2() {
    Give_Picture(Main_Dough, Ch_Dough_Sprite_2);
}

void Dough_Making_Complete_Anim_Donut_KX::Stop_Rolling() {
    // The child may still be holding the pin: without its drag it follows the finger no more and
    // rolls away down out of the picture.
    engine::destroy(Rolling_Pin->component<Drag_Generic_Rolling_Pin_Donut_KX>());
    engine::tween_local_move(Rolling_Pin, {0, -10, 0}, 1);
    Stop_Dough(Dough_1);
    Hand->set_active(false);
    cue().Celebration_s();
    slide_in_next(Pasta_Making_3_Main_KX::_inst->Next_Btn);
    cue().New_P_Ballon();
    drag_roll_s->set_active(false);
}

const engine::Operations* Dough_Making_Complete_Anim_Donut_KX::operations() const {
    using D = Dough_Making_Complete_Anim_Donut_KX;
    // These names are the link to the bar: the scene's marks use the same strings, so a renamed
    // entry has to be renamed there as well.
    static const engine::Operations ops = engine::operations_of<D>({
        {"Change_Dough_Sprite_Function_1", &D::Change_Dough_Sprite_Function_1},
        {"Change_Dough_Sprite_Function_2", &D::Change_Dough_Sprite_Function_2},
        {"Stop_Rolling", &D::Stop_Rolling},
    });
    return &ops;
}

}  // namespace game
