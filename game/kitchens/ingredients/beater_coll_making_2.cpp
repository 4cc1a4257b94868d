/*
 * Runs the mixing animators and progress bar of the current pass while the whisk touches the
 * mixing area, taking the pass from G_Beater_Anim, which the ingredients controller sets to 0 when
 * it starts and to 1 in its second water pour.
 */
#include "game/kitchens/ingredients/beater_coll_making_2.h"

#include "game/core/game_manager.h"
#include "game/kitchens/ingredients/bowl_helpers.h"
#include "game/kitchens/ingredients/controller.h"

namespace game {

bool Beater_Coll_Making_2::names_match(const engine::GameObject& other) const {
    return game_object().name == Game_Object && other.name == Col_Game_Object;
}

void Beater_Coll_Making_2::set_mixing(bool running, bool show) {
    Donut_Making_2_Main_KX& controller = Donut_Making_2_Main_KX::_inst.get();
    int pass = GameManager::Instance().G_Beater_Anim;
    if (pass == 0) {
        // The picture is shown on entry only; leaving just disables the animators, so the mixture
        // stays visible at the frame it had reached.
        if (show) bowl::show(Animation_in_Bowl);
        bowl::set_animator(*Animation_in_Bowl, running);
        bowl::set_animator(*controller.First_Loading_Bar_Front, running);
    } else if (pass == 1) {
        if (show) bowl::show(Animation_2_in_Bowl);
        bowl::set_animator(*Animation_2_in_Bowl, running);
        bowl::set_animator(*controller.Water_In_Bowl_2, running);
        bowl::set_animator(*controller.Second_Loading_Bar_Front, running);
    }
}

void Beater_Coll_Making_2::on_trigger_enter(engine::GameObject& other) {
    if (names_match(other)) set_mixing(true, true);
}

void Beater_Coll_Making_2::on_trigger_exit(engine::GameObject& other) {
    if (names_match(other)) set_mixing(false, false);
}

}  // namespace game
