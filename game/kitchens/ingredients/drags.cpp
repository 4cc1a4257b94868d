/*
 * Turns holding and letting go of a dragged thing into a running or resting beater. The press and
 * release hooks find the scene's step controller, reach the whisk through it and switch its
 * animator; one drag class plays the sound on its own object, the other the controller's. A
 * separate per-frame component then restores the still whisk picture whenever the animator is off.
 */
#include "game/kitchens/ingredients/drags.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"

namespace game {

namespace {

// The result may still be empty after the error is logged, so callers must test it before use.
engine::Ref<Ingrediants_Step_Controller> ingrediants_controller(const engine::Ref<Ingrediants_Step_Controller>& wired,
                                                                const engine::GameObject& item) {
    auto controller = find_step_controller(wired);
    if (!controller) engine::log_error(item.name + ": no ingredients step controller in the scene");
    return controller;
}

// The whisk turns and the beater hums while it is held.
void Beater_Running(const engine::Ref<Ingrediants_Step_Controller>& controller, bool on) {
    if (!controller) return;
    if (auto whisk = controller->beater_coll())
        if (auto animator = whisk->component<engine::Animator>()) animator->set_enabled(on);
    if (auto sound = controller->beater_sound()) {
        if (on)
            sound->play();
        else
            sound->stop();
    }
}

}  // namespace

Drag_Generic_Pasta_Making_Ingrediant::Drag_Generic_Pasta_Making_Ingrediant()
    : Draggable_Item({.save = Save::After_Down_Notify, .clamp_on_drag = true, .clamp_at_release = true}) {
    // The corner of the table next to the bowl.
    max_x = 0.3f;
    min_x = -2;
    // The whisk's box reaches 1.4 below the beater's pivot, so at y 1 it ends at -0.4, just clear
    // of the mix area whose top is at -0.5; the child has to pull the beater down to start mixing.
    max_y = 1;
    min_y = -1.46f;
}

void Drag_Generic_Pasta_Making_Ingrediant::Pressed() {
    auto controller = ingrediants_controller(Controller, game_object());
    if (controller)
        if (auto whisk = controller->beater_coll())
            if (auto animator = whisk->component<engine::Animator>()) animator->set_enabled(true);
    // An item without a sound of its own plays nothing.
    if (auto own = component<engine::AudioSource>()) own->play();
}

void Drag_Generic_Pasta_Making_Ingrediant::Released() {
    auto controller = ingrediants_controller(Controller, game_object());
    if (controller)
        if (auto whisk = controller->beater_coll())
            if (auto animator = whisk->component<engine::Animator>()) animator->set_enabled(false);
    // Kept outside the controller check, so the hum stops even when no controller was found.
    if (auto own = component<engine::AudioSource>()) own->stop();
}

// Ordinary ingredients share this class, so the name is tested first; they leave without a
// controller lookup or its error log.
void Drag_Item_Donut_Making_2_KX::Pressed() {
    if (game_object().name != "Beater_Machine") return;
    Beater_Running(ingrediants_controller(Controller, game_object()), true);
}

void Drag_Item_Donut_Making_2_KX::Released() {
    if (game_object().name != "Beater_Machine") return;
    Beater_Running(ingrediants_controller(Controller, game_object()), false);
}

// Waits until the animator is off, since a running one sets the sprite itself, and writes only
// when the picture differs.
void Still_Whisks::update() {
    auto animator = component<engine::Animator>();
    auto sprite = component<engine::SpriteRenderer>();
    if (animator && sprite && !animator->enabled() && sprite->sprite != "beater_whisks")
        sprite->sprite = "beater_whisks";
}

}  // namespace game
