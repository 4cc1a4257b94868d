/*
 * Turns the child's finger into shaping progress, for the piece that is slid sideways and for the
 * strips that are swiped away. Both compare their position with the one kept in RotateDrag, so a
 * touch without movement shapes nothing. The sliding piece runs its animation until release, while
 * a strip reacts once and passes a shared stroke count on through Stroke_Counted.
 */
#include "game/kitchens/shape45/drags.h"

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/animation_switch.h"
#include "game/interaction/kit_wave.h"

namespace game {

void Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX::start() { RotateDrag = transform().position(); }

void Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX::Pressed() {
    if (Is_Shaping_Piece) {
        Hand_Shape_Btn->set_active(false);
        if (auto own = component<engine::AudioSource>()) own->play();
    }
    cue().Celebration_s();
}

void Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX::Moved() {
    engine::Vec3 now = transform().position();
    if (now == RotateDrag) return;
    // The dough piece shapes itself while it slides; resting the finger does not pause it.
    anim::run(game_object().ref(), true);
    RotateDrag = now;
}

void Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX::Released() {
    // Sliding starts only the animation, but the release stops the wobble too.
    anim::run(game_object().ref(), false);
    scenes::kit::switch_wave(game_object().ref(), false);
    if (Is_Shaping_Piece) Hand_Shape_Btn->set_active(true);
}

void Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX::start() { RotateDrag = transform().position(); }

void Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX::Pressed() { cue().Celebration_s(); }

void Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX::Moved() {
    engine::Vec3 now = transform().position();
    // One stroke per strip: it vanishes at its first move and the next strip takes its place.
    if (count_bool || now == RotateDrag) return;
    count_bool = true;
    RotateDrag = now;
    // Shrunk to nothing at once but still active; the controller's Strip_Swiped() is what switches
    // a strip off.
    engine::tween_scale(game_object(), {0, 0, 0}, 0);
    if (Next_Shape) {
        Next_Shape->set_active(true);
        if (auto box = Next_Shape->component<engine::BoxCollider>()) box->size.z = 2;
    }
    GameManager& gm = GameManager::Instance();
    // The count lives in the game manager because each strip is its own component.
    gm.G_Count_Shape_Drag += 1;
    // Copied before the reset, so the second strip reports 2 while the stored count returns to 0
    // for the next round.
    int strokes = gm.G_Count_Shape_Drag;
    if (strokes == 2) gm.G_Count_Shape_Drag = 0;
    if (Stroke_Counted) Stroke_Counted(strokes);
}

}  // namespace game
