/*
 * Uses one saved int to decide whether the privacy panel still has to be shown. If it is already 1
 * at start, the component hides its own object and reveals the buttons and the exit panel.
 */
#include "game/core/privacy_panel_ownn.h"

#include "engine/prefs.h"
#include "engine/world.h"
#include "game/core/pref_keys.h"

namespace game {

namespace {
void show(const engine::Ref<engine::GameObject>& object) {
    if (auto* o = object.try_get()) o->set_active(true);
}
}  // namespace

void PrivacyPanel_Ownn::start() {
    if (world().prefs().get_int(pref::PrivacyPolicy) != 1) return;
    game_object().set_active(false);
    show(All_Btn);
    show(Exit_Panel);
}

void PrivacyPanel_Ownn::AcceptPrivacyPolicy() {
    world().prefs().set_int(pref::PrivacyPolicy, 1);
    show(All_Btn);
    show(Exit_Panel);
    // Shown only on a fresh acceptance; start() leaves it alone.
    show(Rate_Us_Panel);
}

const engine::Operations* PrivacyPanel_Ownn::operations() const {
    static const engine::Operations ops =
        engine::operations_of<PrivacyPanel_Ownn>({{"AcceptPrivacyPolicy", &PrivacyPanel_Ownn::AcceptPrivacyPolicy}});
    return &ops;
}

}  // namespace game
