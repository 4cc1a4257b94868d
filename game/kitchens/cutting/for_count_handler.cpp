/*
 * Copies the group's stage number into the shared G_Count on start.
 */
#include "game/kitchens/cutting/for_count_handler.h"

#include "game/core/game_manager.h"

namespace game {

void For_Count_Handler::start() { GameManager::Instance().G_Count = Assingn_No; }

}  // namespace game
