/*
 * Decides whether the consent panel stays up when the menu opens, and stores the answer. Accepting
 * and declining both write the preference and then share ClosePrivacyPanel to bring the menu back.
 * The shared menu_open flag lets later visits skip the panel even when no answer was stored.
 */
#include "game/menus/main_menu/privacy_panel_ownn.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/pref_keys.h"

namespace game {


void PrivacyPanel_Ownn::start() {
    // Any stored answer, 1 or 2, skips the panel. After a close without an answer the preference
    // is still 0, but menu_open is true, so the condition fails and the panel is hidden on the
    // next visit too.
    if (world().prefs().get_int(pref::PrivacyPolicy) == 0 && !GameManager::Instance().menu_open) return;
    game_object().set_active(false);
    GameManager::Instance().menu_open = true;
    set_active(All_Btn, true);
    set_active(Exit_Panel, true);
}

void PrivacyPanel_Ownn::AcceptPrivacyPolicy() {
    world().prefs().set_int(pref::PrivacyPolicy, 1);
    ClosePrivacyPanel();
}

void PrivacyPanel_Ownn::DeclinePrivacyPolicy() {
    world().prefs().set_int(pref::PrivacyPolicy, kDeclined);
    engine::log_line("ads: consent declined; our own promotions stay off");
    ClosePrivacyPanel();
}

// Leaves the preference alone and does not hide the panel itself; the click handlers in the scene
// builder do that after this call.
void PrivacyPanel_Ownn::ClosePrivacyPanel() {
    GameManager::Instance().menu_open = true;
    set_active(All_Btn, true);
    set_active(Exit_Panel, true);
    set_active(Rate_Us_Panel, true);
}

const engine::Operations* PrivacyPanel_Ownn::operations() const {
    static const engine::Operations ops =
        engine::operations_of<PrivacyPanel_Ownn>({{"AcceptPrivacyPolicy", &PrivacyPanel_Ownn::AcceptPrivacyPolicy},
                                                  {"DeclinePrivacyPolicy", &PrivacyPanel_Ownn::DeclinePrivacyPolicy},
                                                  {"ClosePrivacyPanel", &PrivacyPanel_Ownn::ClosePrivacyPanel}});
    return &ops;
}

void PrivacyPanel_Ownn::fields(engine::FieldList& f) const {
    f.add("All_Btn", All_Btn).add("Exit_Panel", Exit_Panel).add("Rate_Us_Panel", Rate_Us_Panel);
}

}  // namespace game
