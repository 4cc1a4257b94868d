/*
 * Opens and closes pop-ups by tweening their scale, so closing shrinks one to nothing rather than
 * deactivating it. Opening turns the achievements button off and the touch blocker on; closing
 * reverses both, the blocker after a delay. The steps that are not engine events are also
 * registered by name in operations().
 */
#include "game/kitchens/order/pop_ups.h"

#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace game {

namespace {

void Achievements_Button_On(bool on) {
    // Does nothing when the object or its Button is absent, so a scene without one can still use
    // these pop-ups.
    if (auto holder = engine::world().find("Achievements Button"))
        if (auto button = holder->component<engine::Button>()) button->set_enabled(on);
}

// The full-screen panel behind a pop-up that keeps touches from reaching the scene.
void Touch_Blocker_On(bool on) {
    if (auto panel = engine::world().find("RayCast_Panel"))
        if (auto image = panel->component<engine::Image>()) image->raycast_target = on;
}

}  // namespace

void Reference_Pop_Up_Active::on_pointer_down() { AdCanvus->set_active(true); }

void Reference_Pop_Up_Active::OnMouseDown1() {
    Achievements_Button_On(false);
    Touch_Blocker_On(true);
    AdCanvus->set_active(false);
    // Waking the ad trigger is what asks the ad layer for its placement.
    Ads->set_active(true);
    Ads->set_active(false);
    engine::tween_scale(Refer_Donut_Pop_Up, {1, 1, 0}, 1);
}

const engine::Operations* Reference_Pop_Up_Active::operations() const {
    using S = Reference_Pop_Up_Active;
    static const engine::Operations ops = engine::operations_of<S>({{"OnMouseDown1", &S::OnMouseDown1}});
    return &ops;
}

void Pop_Scale_Downn::on_pointer_down() {
    Achievements_Button_On(true);
    engine::tween_scale(game_object(), {0, 0, 0}, 0.5);
    // The shrink is over after 0.5 seconds, so the blocker goes on catching touches for another
    // 1.5 once the pop-up is gone.
    invoke(2, [this] { Ray_Cast_False(); });
}

void Pop_Scale_Downn::Ray_Cast_False() { Touch_Blocker_On(false); }

const engine::Operations* Pop_Scale_Downn::operations() const {
    using S = Pop_Scale_Downn;
    static const engine::Operations ops = engine::operations_of<S>({{"Ray_Cast_False", &S::Ray_Cast_False}});
    return &ops;
}

void Active_Pop_Up_Scale_Script::on_enable() {
    // A zero-length tween collapses the pop-up first; it then waits 0.2 seconds and grows for 0.5,
    // reaching full size about 0.7 after being shown.
    engine::tween_scale(game_object(), {0, 0, 0}, 0);
    invoke(0.2, [this] { Scale_Up(); });
}

void Active_Pop_Up_Scale_Script::Scale_Up() { engine::tween_scale(game_object(), {1, 1, 1}, 0.5); }

const engine::Operations* Active_Pop_Up_Scale_Script::operations() const {
    using S = Active_Pop_Up_Scale_Script;
    static const engine::Operations ops = engine::operations_of<S>({{"Scale_Up", &S::Scale_Up}});
    return &ops;
}

}  // namespace game
