/*
 * Decides what follows when a piece has been shaped. Both operations first ask the controller
 * whether the second cut piece is still waiting, and if so hand over to it and stop. Otherwise one
 * ends the step with the Next button, and the other swaps the shaped pieces for the strips.
 */
#include "game/kitchens/shape45/glaze_donut_3_complete_anim_kx.h"

#include "engine/log.h"
#include "engine/world.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/kitchens/shape45/controller.h"
#include "game/kitchens/shape45/drags.h"

namespace game {

engine::Slot<int> Glaze_Donut_3_Complete_Anim_KX::count;

namespace {

// Logs and gives null when no controller has registered, so each caller tests the result.
Glaze_Donut_Making_3_KX* shaping_controller(const engine::GameObject& piece) {
    Glaze_Donut_Making_3_KX* c = Glaze_Donut_Making_3_KX::_inst.try_get();
    if (!c) engine::log_line(piece.name + ": shaping done, but the scene has no Glaze_Donut_Making_3_KX");
    return c;
}

}  // namespace

// The count is shared by all instances, so a start clears it for each of them.
void Glaze_Donut_3_Complete_Anim_KX::start() { count = 0; }

void Glaze_Donut_3_Complete_Anim_KX::Complete_Anim() {
    Glaze_Donut_Making_3_KX* c = shaping_controller(game_object());
    if (c && c->Second_Piece_Waiting()) {
        c->First_Piece_Shaped();
        return;
    }
    // Only calls with no piece waiting are counted: the first piece's end returns above, the
    // second's makes this 1 and finishes the step, and a later one makes it 2 and stops.
    count += 1;
    // Shaping the piece again changes nothing more: the Next button came the first time.
    if (count != 1) return;
    if (!c) return;
    c->Shaping_Finished();
    c->Hand_Shape_Btn_Child->set_active(false);
    // Without its drag the piece can no longer be slid, nor can a release show the hint again.
    destroy(c->Active_Dough_1_For_Shape->component<Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX>());
    c->Next_Btn_Comes();
    cue().Celebration_s();
    cue().New_P_Heart();
}

void Glaze_Donut_3_Complete_Anim_KX::Complete_Anim_For_Shape_5() {
    Glaze_Donut_Making_3_KX* c = shaping_controller(game_object());
    if (!c) return;
    if (c->Second_Piece_Waiting()) {
        c->First_Piece_Shaped();
        return;
    }
    c->Shaping_Finished();
    c->Hand_Shape_Btn_Child->set_active(false);
    destroy(c->Active_Dough_1_For_Shape_5->component<Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX>());
    c->Active_Dough_1_For_Shape_5->set_active(false);
    // Both shaped pieces are rolled out into the strips.
    c->Shaped_Dough_1->set_active(false);
    // The Next button is not called here, as the strips and the knife still follow.
    c->Active_Dough_2_For_Shape->set_active(true);
}

const engine::Operations* Glaze_Donut_3_Complete_Anim_KX::operations() const {
    using C = Glaze_Donut_3_Complete_Anim_KX;
    static const engine::Operations ops = engine::operations_of<C>({
        {"Complete_Anim", &C::Complete_Anim},
        {"Complete_Anim_For_Shape_5", &C::Complete_Anim_For_Shape_5},
    });
    return &ops;
}

}  // namespace game
