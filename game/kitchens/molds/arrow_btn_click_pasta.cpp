/*
 * Turns a tap on an arrow into a lifted pasta piece: the button's call starts a sequence that
 * swaps the cut piece for the lifted one, retires the arrow and grows the piece. The tap count is
 * static, shared by the arrows of both places, so Donut_Making_4_KX::start must reset it. The
 * finish reaches the Next button through that controller's _inst.
 */
#include "game/kitchens/molds/arrow_btn_click_pasta.h"

#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/next_slide.h"
#include "game/kitchens/molds/controller.h"
#include "game/kitchens/molds/switch_off_button.h"

namespace game {

engine::Slot<int> Arrow_Btn_Click_Pasta::Arrow_press{0};

void Arrow_Btn_Click_Pasta::fields(engine::FieldList& f) const {
    f.add("Deactive_Shape", Deactive_Shape).add("Active_Shape", Active_Shape);
}

void Arrow_Btn_Click_Pasta::Arrow_Clic_Btn_F() { start_sequence(Arrow_Clic_Btn()); }

engine::Sequence Arrow_Btn_Click_Pasta::Arrow_Clic_Btn() {
    co_await engine::next_frame();

    Arrow_press += 1;
    Active_Shape->set_active(true);
    // The tween of 0 seconds sets the starting size, so the later one-second tween grows from it:
    // 0.6 to 1.3 with the scene's values.
    engine::tween_scale(Active_Shape, {Scale_1, Scale_1, Scale_1}, 0);
    // The arrow's picture goes but its object stays, so this sequence runs on.
    Switch_Off_Button(game_object());
    if (auto picture = component<engine::SpriteRenderer>()) picture->set_enabled(false);
    if (auto picture = component<engine::Image>()) picture->set_enabled(false);
    Deactive_Shape->set_active(false);
    co_await engine::wait(0.1);

    engine::tween_scale(Active_Shape, {Scale_2, Scale_2, Scale_2}, 1);
    // Only the second tap: more arrows lift their pieces and change nothing else.
    if (Arrow_press == 2) {
        slide_in_next(Donut_Making_4_KX::_inst->Next_Btn);
        cue().Celebration_s();
        cue().New_P_Ballon();
    }
}

const engine::Operations* Arrow_Btn_Click_Pasta::operations() const {
    static const engine::Operations ops = engine::operations_of<Arrow_Btn_Click_Pasta>({
        {"Arrow_Clic_Btn", &Arrow_Btn_Click_Pasta::Arrow_Clic_Btn_F},
    });
    return &ops;
}

}  // namespace game
