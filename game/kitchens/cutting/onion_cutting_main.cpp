/*
 * Fills the onion stage's slot if it is empty and puts the shared task counter at 1.
 */
#include "game/kitchens/cutting/onion_cutting_main.h"

#include "game/core/game_manager.h"

namespace game {

engine::Slot<engine::Ref<Onion_Cutting_Main>> Onion_Cutting_Main::_inst;

void Onion_Cutting_Main::start() {
    if (!_inst) _inst = ref<Onion_Cutting_Main>();
    GameManager::Instance().loading_task = 1;
}

}  // namespace game
