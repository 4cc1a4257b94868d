/*
 * Turns presses on the home buttons, bound by operation name, into scene loads.
 */
#include "game/core/home_btn.h"

#include "engine/scenes.h"
#include "engine/world.h"
#include "game/core/ad_calls.h"
#include "game/core/scene_names.h"

namespace game {

void Home_Btn::Home_Btn_Selection() { world().scenes().load(scene::Mode_Selection); }

void Home_Btn::Home_Btn_Main() {
    // Asked for before the load is requested, while this scene is still the current one.
    request_interstitial(Adspref::GameEnd);
    world().scenes().load(scene::Main_Menu);
}

const engine::Operations* Home_Btn::operations() const {
    static const engine::Operations ops = engine::operations_of<Home_Btn>({
        {"Home_Btn_Selection", &Home_Btn::Home_Btn_Selection},
        {"Home_Btn_Main", &Home_Btn::Home_Btn_Main},
    });
    return &ops;
}

}  // namespace game
