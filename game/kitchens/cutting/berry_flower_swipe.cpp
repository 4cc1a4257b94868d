/*
 * Shows the hint and knife held by Berry_Cutting_Main, whose start must have filled the slot.
 */
#include "game/kitchens/cutting/berry_flower_swipe.h"

#include "game/kitchens/cutting/berry_cutting_main.h"

namespace game {

void Berry_Flower_Swipe::Swiped() {
    Berry_Cutting_Main& stage = Berry_Cutting_Main::_inst.get();
    stage.Knife_Indication->set_active(true);
    stage.Knife_Main->set_active(true);
}

}  // namespace game
