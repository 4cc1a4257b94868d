/*
 * Publishes the tomato stage's knife and hint through a static slot, which Berry_Flower_Swipe
 * reads.
 */
#include "game/kitchens/cutting/berry_cutting_main.h"

#include "game/core/game_manager.h"

namespace game {

engine::Slot<engine::Ref<Berry_Cutting_Main>> Berry_Cutting_Main::_inst;

void Berry_Cutting_Main::start() {
    if (!_inst) _inst = ref<Berry_Cutting_Main>();
    // Onion_Cutting_Main sets this same counter, so the tomato must restart it.
    GameManager::Instance().loading_task = 1;
}

void Berry_Cutting_Main::fields(engine::FieldList& f) const {
    f.add("Knife_Main", Knife_Main).add("Knife_Indication", Knife_Indication);
}

}  // namespace game
