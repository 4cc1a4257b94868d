#include "game/serving/donut_controller_comparison_kx.h"

namespace game {

engine::Slot<engine::Ref<Donut_Controller_Comparison_KX>> Donut_Controller_Comparison_KX::_inst;

void Donut_Controller_Comparison_KX::start() {
    if (!_inst) _inst = ref<Donut_Controller_Comparison_KX>();
}

}  // namespace game
