/*
 * Hands out the run's one shared state and writes mode progress through to the saved settings at
 * each change made here.
 */
#include "game/core/game_manager.h"

#include "engine/prefs.h"
#include "engine/world.h"
#include "game/core/pref_keys.h"

namespace game {

GameManager& GameManager::Instance() {
    // Made on first use and never destroyed, so a script running during shutdown still finds it.
    static auto* instance = new engine::Slot<GameManager>();
    return *instance;
}

// Counts from the member, not the store: with 3 saved but the member still at 0, this would write
// 1. A member at 5 stays there and is written again.
void GameManager::Free_Mode_Dish_Finished() {
    if (Free_Mode_Int <= pref::kModeProgressMax - 1) ++Free_Mode_Int;
    engine::World::current().prefs().set_int(pref::FreeModePref, Free_Mode_Int);
}

void GameManager::Order_Mode_Dish_Finished() {
    if (Order_Mode_Int <= pref::kModeProgressMax - 1) ++Order_Mode_Int;
    engine::World::current().prefs().set_int(pref::OrderModePref, Order_Mode_Int);
}

void GameManager::Finish_Both_Modes() {
    Free_Mode_Int = pref::kModeProgressMax;
    Order_Mode_Int = pref::kModeProgressMax;
    engine::Prefs& prefs = engine::World::current().prefs();
    prefs.set_int(pref::FreeModePref, Free_Mode_Int);
    prefs.set_int(pref::OrderModePref, Order_Mode_Int);
}

// Reads the store, so the answer holds even before the members are loaded.
bool GameManager::Book_Mode_Open() {
    engine::Prefs& prefs = engine::World::current().prefs();
    return prefs.get_int(pref::FreeModePref) == pref::kModeProgressMax &&
           prefs.get_int(pref::OrderModePref) == pref::kModeProgressMax;
}

}  // namespace game
