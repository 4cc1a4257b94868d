/*
 * Turns the device back key into the leave pop-up and hides the menu while it is up. The pop-up's
 * two buttons reach their methods by name through operations().
 */
#include "game/core/game_manager.h"
#include "game/core/exit_panel.h"

#include "engine/prefs.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/core/pref_keys.h"

namespace game {

void Exit_Panel::update() {
    if (!world().input().take_back()) return;
    set_active(Exit_Panel_Pop_Up, true);
    // Nothing records what was showing before, so the No button decides from the saved consent and
    // menu_open.
    set_active(All_Btn, false);
    set_active(All_Panel, false);
    set_active(Other_Panel, false);
}

void Exit_Panel::Exit_Panel_Yes_Btn() { world().services().quit(); }

void Exit_Panel::Exit_Panel_No_Btn() {
    set_active(Exit_Panel_Pop_Up, false);
    // Before the consent panel is answered or closed the menu stays hidden behind it.
    if (world().prefs().get_int(pref::PrivacyPolicy) == 1 || GameManager::Instance().menu_open) {
        set_active(All_Btn, true);
        set_active(All_Panel, true);
    }
}

const engine::Operations* Exit_Panel::operations() const {
    // Static, so the table is built once and the returned pointer stays valid.
    static const engine::Operations ops = engine::operations_of<Exit_Panel>({
        {"Exit_Panel_Yes_Btn", &Exit_Panel::Exit_Panel_Yes_Btn},
        {"Exit_Panel_No_Btn", &Exit_Panel::Exit_Panel_No_Btn},
    });
    return &ops;
}

void Exit_Panel::fields(engine::FieldList& f) const {
    f.add("Exit_Panel_Pop_Up", Exit_Panel_Pop_Up)
        .add("All_Btn", All_Btn)
        .add("All_Panel", All_Panel)
        .add("Other_Panel", Other_Panel);
}

}  // namespace game
