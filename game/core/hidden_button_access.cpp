/*
 * Keeps one achievements button alive across scenes and controls its display: start() settles
 * which holder survives, the two free functions resize the button, and the canvas component stops
 * drawing it while a lower pop-up is up.
 */
#include "game/core/hidden_button_access.h"

#include "engine/pointer.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace game {

engine::Slot<engine::Ref<Hidden_Button_Access>> Hidden_Button_Access::_inst;

void Hidden_Button_Access::start() {
    if (_inst && _inst.raw() != this) {
        // Gone from this frame on, before anything finds the copy.
        game_object().set_active(false);
        world().destroy(game_object());
        return;
    }
    _inst = ref<Hidden_Button_Access>();
    world().keep_across_loads(game_object());
}

void Show_Achievements_Button() {
    engine::World& w = engine::World::current();
    // The name can match before the holder's start() has filled _inst, so the handle is checked
    // too.
    if (w.find("Achi_Btn_dont_destroy"))
        if (auto* holder = Hidden_Button_Access::_inst.try_get()) holder->Achevement_Btn_Inst->set_active(true);
    if (auto button = w.find("Achievements Button")) engine::tween_scale(*button, {0.85f, 0.85f, 0}, 0);
}

void Hide_Achievements_Button() {
    if (auto button = engine::World::current().find("Achievements Button"))
        engine::tween_scale(*button, {0, 0, 0}, 0);
}

void Achievements_Button_Under_Pop_Ups::update() {
    auto canvas = component<engine::Canvas>();
    if (!canvas) return;
    bool under = false;
    // With this canvas at 35, a modal on a canvas at 10 hides the button; one at 50 already covers
    // it, so nothing changes.
    if (const engine::Modal* modal = world().pointer().top_modal())
        if (const engine::Canvas* its = engine::canvas_of(modal->game_object()))
            under = its->sort_order < canvas->sort_order;
    if (canvas->enabled() == under) canvas->set_enabled(!under);
}

void Hidden_Button_Access::fields(engine::FieldList& f) const { f.add("Achevement_Btn_Inst", Achevement_Btn_Inst); }

}  // namespace game
