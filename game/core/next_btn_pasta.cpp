/*
 * Carries out a kitchen scene's Next press, by loading a scene or by showing a panel, and
 * publishes four handlers by name in one static table shared by all instances.
 */
#include "game/core/next_btn_pasta.h"

#include "engine/scenes.h"
#include "engine/world.h"
#include "game/core/ad_calls.h"

namespace game {

void Next_Btn_Pasta::Next_Btn_Simple() {
    world().scenes().load(Scene_Name);
    request_interstitial(Adspref::GameEnd);
}

// Panel is used unchecked, so it must be set wherever this handler is wired.
void Next_Btn_Pasta::Next_Btn_For_Ads() { Panel->set_active(true); }

const engine::Operations* Next_Btn_Pasta::operations() const {
    static const engine::Operations ops = engine::operations_of<Next_Btn_Pasta>({
        {"Next_Btn_Simple", &Next_Btn_Pasta::Next_Btn_Simple},
        {"Next_Btn_For_Ads", &Next_Btn_Pasta::Next_Btn_For_Ads},
        {"Next_Btn_Topping_Scene", &Next_Btn_Pasta::Next_Btn_Topping_Scene},
        {"Next_Btn_Judges_Scene", &Next_Btn_Pasta::Next_Btn_Judges_Scene},
    });
    return &ops;
}

}  // namespace game
