/*
 * Turns the child's grip on the rolling pin into rolling of the dough. A press straightens the
 * pin, starts the bar and, once, gives the dough its first rolled picture. Moves then switch the
 * rolling on or off by comparing the pin's place with the last one, and a release stops it.
 */
#include "game/kitchens/rolling/drags.h"

#include "engine/fields.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/interaction/animation_switch.h"
#include "game/interaction/kit_wave.h"

namespace game {

void Drag_Generic_Rolling_Pin_Donut_KX::start() {
    drag_ch_sprite = true;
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

// Switches pin, dough, wobble and bar together, so they stop and resume as one.
void Drag_Generic_Rolling_Pin_Donut_KX::Rolling(bool on) {
    anim::run(game_object().ref(), on);
    anim::run(Dough_1, on);
    scenes::kit::switch_wave(Dough_1, on);
    anim::run(Front_Loading, on);
}

void Drag_Generic_Rolling_Pin_Donut_KX::Pressed() {
    if (Shows_Bar_And_Sound) {
        Loading_All_Item->set_active(true);
        roll_drag_s->set_active(true);
    }
    Hand_1->set_active(false);
    engine::tween_rotate(game_object(), {0, 0, 0}, 0.1);
    engine::tween_scale(game_object(), {1, 1, 1}, 0.1);
    // The bar runs from the press itself; a Moved that finds the pin in the same place stops it
    // again.
    anim::run(Front_Loading, true);
    if (drag_ch_sprite) {
        auto dough = Dough_1->component<engine::SpriteRenderer>();
        auto change = Dough_Change->component<engine::SpriteRenderer>();
        if (dough && change) dough->sprite = change->sprite;
        // Cleared even if a renderer was missing. Without it a later press would put this early
        // picture back over the flatter ones.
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
    RotateDrag = now;
}

void Drag_Generic_Rolling_Pin_Donut_KX::Released() {
    Rolling(false);
    Hand->set_active(true);
    if (Shows_Bar_And_Sound) roll_drag_s->set_active(false);
}

}  // namespace game
