/*
 * Compares each guide's place in the list with the game state's loading_task and shows only the
 * one that matches.
 */
#include "game/interaction/cut_guides.h"

#include "engine/fields.h"
#include "game/core/game_manager.h"

namespace game {

void Cut_Guides::update() {
    const int task = GameManager::Instance().loading_task;
    for (std::size_t i = 0; i < Guides.size(); ++i) {
        // Guide 0 goes with task 1, so task 0 or one past the list hides them all.
        bool now = static_cast<int>(i) + 1 == task;
        if (Guides[i] && Guides[i]->active_self() != now) Guides[i]->set_active(now);
    }
}

void Cut_Guides::fields(engine::FieldList& f) const { f.add("Guides", Guides); }

}  // namespace game
