/*
 * Resets the game-state counters picked by the two flags; a counter whose flag is off keeps its
 * value.
 */
#include "game/kitchens/shape45/penne_stage_start.h"

#include "game/core/game_manager.h"

namespace game {

void Penne_Stage_Start::start() {
    GameManager& gm = GameManager::Instance();
    if (Cut_Tasks) {
        gm.loading_task = 1;
        gm.loading_count = 0;
    }
    if (Strip_Strokes) gm.G_Count_Shape_Drag = 0;
}

}  // namespace game
