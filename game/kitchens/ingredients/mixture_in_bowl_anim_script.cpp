/*
 * Carries the scene from one mixing pass to the next, driven by events on the two batter clips. In
 * each 5 second pass an event at 0.3 hides what lay in the bowl before, and one at the end takes
 * the beater out and brings in the next step. The methods keep no state and change the
 * controller's objects directly, so the controller must be registered in its slot first.
 */
#include "game/kitchens/ingredients/mixture_in_bowl_anim_script.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/ease.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/drag_variants.h"
#include "game/interaction/next_slide.h"
#include "game/kitchens/ingredients/bowl_helpers.h"
#include "game/kitchens/ingredients/controller.h"
#include "game/kitchens/ingredients/jug_and_tilt.h"

namespace game {

namespace {

Donut_Making_2_Main_KX& controller() { return Donut_Making_2_Main_KX::_inst.get(); }

// Pressing the beater starts this sound and its drag's release stops it; once the drag is
// destroyed, that has to be done here.
void stop_own_sound(engine::GameObject& beater) {
    if (auto own = beater.component<engine::AudioSource>()) own->stop();
}

}  // namespace

// The poured layers hang under this one object, so one call clears them, at 0.3 seconds, when the
// batter has grown to 0.9 of its size and covers them.
void Mixture_In_Bowl_Anim_Script::Deactive_item_In_Bowl() { bowl::hide(controller().All_Item_In_Bowl); }

void Mixture_In_Bowl_Anim_Script::Deactive_Drag_Beater_Machine() {
    Donut_Making_2_Main_KX& c = controller();
    // The child may still be holding the beater: without its drag it leaves at once, and the
    // release that follows finds nothing to do.
    destroy(c.Beater_Machine->component<Drag_Generic_Pasta_Making_Ingrediant>());
    engine::tween_local_move(c.Beater_Machine, {10, 1.3f, 0}, 0.3);
    stop_own_sound(*c.Beater_Machine);
    bowl::hide(c.First_Loading_Panel);
    c.beater_s->stop();
    bowl::set_animator(*c.Beater_Coll, false);
    engine::tween_local_move_x(c.Water_Main_2, 0, 1);
    cue().Celebration_s();
    // The jug takes 1 second to slide in, so the hand and the voice follow 0.1 second after it has
    // arrived.
    invoke(1.1, [this] { Active_Hand_Jug_Water(); });
}

void Mixture_In_Bowl_Anim_Script::Active_Hand_Jug_Water() {
    Donut_Making_2_Main_KX& c = controller();
    bowl::show(c.Hand_Water_Jug_2);
    c.v_add_water->play();
}

// The first batter stays visible until the second clip is under way, so the bowl never looks empty
// between passes.
void Mixture_In_Bowl_Anim_Script::Deactive_item_2_In_Bowl() { bowl::hide(controller().Anim_1); }

void Mixture_In_Bowl_Anim_Script::Deactive_Drag_2_Beater_Machine() {
    Donut_Making_2_Main_KX& c = controller();
    destroy(c.Beater_Machine->component<Drag_Generic_Pasta_Making_Ingrediant>());
    stop_own_sound(*c.Beater_Machine);
    engine::tween_local_move(c.Beater_Machine, {10, 1.3f, 0}, 0.3);
    c.beater_s->stop();
    bowl::set_animator(*c.Beater_Coll, false);
    bowl::hide(c.Second_Loading_Panel);
    slide_in_next(c.Next_Btn);
    cue().Click_s();
    cue().New_P_Ballon();
}

// Maps the event names written in the scene's clips to methods; renaming an entry here means
// renaming its event there too. The table is static, so the returned pointer stays valid.
const engine::Operations* Mixture_In_Bowl_Anim_Script::operations() const {
    using M = Mixture_In_Bowl_Anim_Script;
    static const engine::Operations ops = engine::operations_of<M>({
        {"Deactive_item_In_Bowl", &M::Deactive_item_In_Bowl},
        {"Deactive_Drag_Beater_Machine", &M::Deactive_Drag_Beater_Machine},
        {"Active_Hand_Jug_Water", &M::Active_Hand_Jug_Water},
        {"Deactive_item_2_In_Bowl", &M::Deactive_item_2_In_Bowl},
        {"Deactive_Drag_2_Beater_Machine", &M::Deactive_Drag_2_Beater_Machine},
    });
    return &ops;
}

}  // namespace game
