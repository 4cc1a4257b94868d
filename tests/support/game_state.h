/*
 * Puts the game's static state back to its starting values, so that what one test leaves behind
 * cannot change the next. A class-wide slot, counter or GameManager field that is not listed here
 * keeps its value from test to test, so a new one has to be added by hand.
 */
#pragma once

#include "engine/math.h"
#include "game/core/ad_calls.h"
#include "game/core/bg_sound_controller.h"
#include "game/serving/book_checking_controller.h"
#include "game/menus/recipe_book/controller.h"
#include "game/serving/donut_controller_comparison_kx.h"
#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"
#include "game/menus/mode_selection/controller.h"
#include "game/core/sound_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/hint_and_guards.h"
#include "game/interaction/pour_in_place.h"
#include "game/kitchens/ingredients/controller.h"
#include "game/minigames/shelf/placed_item_coll.h"
#include "game/minigames/shelf/controller.h"

namespace test_support {

// The game's class-wide slots and counters, and the playthrough's state, outlive a test's
// world: every test starts from a fresh run.
inline void reset_game_state() {
    // These lines only empty the slots and delete nothing. A slot left alone would still refer to
    // an object of a world that is gone.
    game::SoundManager_Own_KX::Instance = nullptr;
    game::SoundManager::Instance = nullptr;
    game::BgSoundController::instance = nullptr;
    game::Hidden_Button_Access::_inst = nullptr;
    game::Order_Mode_Simple_Mode::_inst = nullptr;
    game::Order_Mode_Simple_Mode::Free_Mode_Int = 0;
    game::Order_Mode_Simple_Mode::Order_Mode_Int = 0;
    game::Book_Selection_Scene::_inst = nullptr;
    game::Book_Selection_Scene::scene_value = 0;
    game::Book_Checking_Controller::_inst = nullptr;
    game::Donut_Controller_Comparison_KX::_inst = nullptr;
    game::Donut_Making_2_Main_KX::_inst = nullptr;
    game::Shelf_Mini_Game_Main::_inst = nullptr;
    // The shelf tests expect this to run from 0 to 4; a leftover 1 would bring the Next button
    // after three placements.
    game::Placed_Item_Coll::count = 0;
    game::Salt_Bottle_Coll::count = 0;
    game::Wating_for_hint_script::popup_value = 0;
    // The call gives access to one shared object, and the assignment replaces its contents with
    // default values.
    game::ad_calls() = {};

    game::GameManager& gm = game::GameManager::Instance();
    gm.is_old_position = {};
    gm.G_Beater_Anim = gm.G_Count_Shape_Drag = gm.loading_task = gm.loading_count = gm.G_Count = 0;
    gm.G_Pasta_Shape = gm.G_Ingrediants = gm.G_Topping_Shape = 0;
    gm.G_Simple_Mode = gm.G_Order_Mode = gm.G_Book_Mode = 0;
    gm.G_Select_Order_Ingrediants = gm.TotalEarnCoin = gm.book_Ref = gm.G_Balloon_Count = 0;
}

}  // namespace test_support
