/*
 * Adds what the rolling pin, the sliding dough piece and the swiped strips do beyond the plain
 * drag, through the Pressed, Moved and Released hooks. The pin and the piece compare their
 * position with RotateDrag, saved at the previous move, to tell real motion from a resting finger,
 * and switch animations on or off by it. Strips hand over from one to the next and share a stroke
 * count in GameManager. Objects are switched through Run_Animation, which pauses by disabling the
 * component.
 */
#include "game/interaction/drag_variants.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/kit_wave.h"

namespace game {

namespace {

// Runs or pauses an object's animation where it stands.
void Run_Animation(const engine::Ref<engine::GameObject>& object, bool run) {
    if (!object) return;
    if (auto animator = object->component<engine::Animator>()) animator->set_enabled(run);
    if (auto animation = object->component<engine::Animation>()) {
        animation->set_enabled(run);
        // Called again on successive drag frames, so play is kept for an animation that has
        // stopped; otherwise it could restart each time.
        if (run && !animation->is_playing()) animation->play();
    }
}

}  // namespace

void Drag_Generic_Rolling_Pin_Donut_KX::start() {
    drag_ch_sprite = true;
    // The first drag frame is measured from here; without it the pin would seem to have moved from
    // the origin.
    RotateDrag = transform().position();
}

void Drag_Generic_Rolling_Pin_Donut_KX::fields(engine::FieldList& f) const {
    f.add("Dough_1", Dough_1)
        .add("Dough_Change", Dough_Change)
        .add("Hand_1", Hand_1)
        .add("Hand", Hand)
        .add("Loading_All_Item", Loading_All_Item)
        .add("Front_Loading", Front_Loading)
        .add("roll_drag_s", roll_drag_s);
}

// Pin, dough, wave and progress fill are switched together, so that the bar cannot advance while
// the dough stands still.
void Drag_Generic_Rolling_Pin_Donut_KX::Rolling(bool on) {
    Run_Animation(game_object().ref(), on);
    Run_Animation(Dough_1, on);
    scenes::kit::switch_wave(Dough_1, on);
    Run_Animation(Front_Loading, on);
}

void Drag_Generic_Rolling_Pin_Donut_KX::Pressed() {
    // Only the pin of this name shows the panel and runs the sound object; Released tests the same
    // name to stop the sound.
    if (game_object().name == "rolling-pin 1") {
        Loading_All_Item->set_active(true);
        roll_drag_s->set_active(true);
    }
    Hand_1->set_active(false);
    engine::tween_rotate(game_object(), {0, 0, 0}, 0.1);
    engine::tween_scale(game_object(), {1, 1, 1}, 0.1);
    Run_Animation(Front_Loading, true);
    // The dough changes its picture once only. The flag is cleared even when a sprite renderer is
    // missing, so later presses do not try again.
    if (drag_ch_sprite) {
        auto dough = Dough_1->component<engine::SpriteRenderer>();
        auto change = Dough_Change->component<engine::SpriteRenderer>();
        if (dough && change) dough->sprite = change->sprite;
        drag_ch_sprite = false;
    }
}

void Drag_Generic_Rolling_Pin_Donut_KX::Moved() {
    engine::Vec3 now = transform().position();
    // A pin held still makes no progress.
    bool moving = now != RotateDrag;
    if (moving) {
        drag_rolling = true;
        Hand_1->set_active(false);
        Hand->set_active(false);
    }
    Rolling(moving);
    // Saved after the comparison, so that a second call at the same place counts as standing still
    // and pauses everything.
    RotateDrag = now;
}

void Drag_Generic_Rolling_Pin_Donut_KX::Released() {
    Rolling(false);
    // Hand returns at each release, while Hand_1 stays hidden once pressed.
    Hand->set_active(true);
    if (game_object().name == "rolling-pin 1") roll_drag_s->set_active(false);
}

void Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX::start() { RotateDrag = transform().position(); }

void Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX::Pressed() {
    if (game_object().name == "Active_Dough_1_For_shape") {
        Hand_Shape_Btn->set_active(false);
        if (auto own = component<engine::AudioSource>()) own->play();
    }
    cue().Celebration_s();
}

void Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX::Moved() {
    engine::Vec3 now = transform().position();
    // Leaves a running animation alone; only Released pauses it.
    if (now == RotateDrag) return;
    // The dough piece shapes itself while it slides; resting the finger does not pause it.
    Run_Animation(game_object().ref(), true);
    RotateDrag = now;
}

void Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX::Released() {
    Run_Animation(game_object().ref(), false);
    // The wave is only switched off here, never on by this class.
    scenes::kit::switch_wave(game_object().ref(), false);
    if (game_object().name == "Active_Dough_1_For_shape") Hand_Shape_Btn->set_active(true);
}

void Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX::start() { RotateDrag = transform().position(); }

void Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX::Pressed() { cue().Celebration_s(); }

void Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX::Moved() {
    engine::Vec3 now = transform().position();
    // One stroke per strip: it vanishes at its first move and the next strip takes its place.
    if (count_bool || now == RotateDrag) return;
    count_bool = true;
    RotateDrag = now;
    // Shrunk to nothing instead of being deactivated.
    engine::tween_scale(game_object(), {0, 0, 0}, 0);
    if (Next_Shape) {
        Next_Shape->set_active(true);
        if (auto box = Next_Shape->component<engine::BoxCollider>()) box->size.z = 2;
    }
    GameManager& gm = GameManager::Instance();
    // Kept in the game state because each strip is a component of its own and counts once.
    gm.G_Count_Shape_Drag += 1;
    // Copied before the reset below: the first strip reports 1, the second reports 2 while the
    // stored count returns to 0, so the next pair starts at 1 again.
    int strokes = gm.G_Count_Shape_Drag;
    if (strokes == 2) gm.G_Count_Shape_Drag = 0;
    // Called last, so that the listener finds the next strip shown and the count already reset.
    if (Stroke_Counted) Stroke_Counted(strokes);
}

}  // namespace game
