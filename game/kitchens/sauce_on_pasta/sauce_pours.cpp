#include "game/kitchens/sauce_on_pasta/sauce_pours.h"

#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/next_slide.h"

namespace game {

void Sauce_Pour_Receiver::fields(engine::FieldList& f) const {
    f.add("Hand", Hand).add("Anim_Object", Anim_Object).add("Fill_Layer", Fill_Layer).add("Next_Btn", Next_Btn);
    if (kind_.filling_sound) f.add("Filling_s", Filling_s);
}

engine::Sequence Sauce_Pour_Receiver::Play(engine::Ref<engine::GameObject>) {
    // The pan stops following the finger and stays where it is; the bowl has a drag of another
    // kind, which stays, but cannot be touched once it is shrunk and its touch area is off.
    engine::destroy(component<Drag_Item_Sauce_Add_in_bowl>());
    Switch_Off_Item();
    Anim_Object->set_active(true);
    Hand->set_active(false);
    co_await engine::wait(2.01);

    if (kind_.filling_sound) Filling_s->play();
    if (kind_.shows_layer) Fill_Layer->set_active(true);
    engine::tween_scale(Fill_Layer, {1, 1, 0}, 4);
    co_await engine::wait(2.01);

    if (kind_.filling_sound) Filling_s->stop();
    slide_in_next(Next_Btn);
    cue().Celebration_s();
    cue().New_P_Ballon();
}

}  // namespace game
