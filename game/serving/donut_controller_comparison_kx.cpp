#include "game/serving/donut_controller_comparison_kx.h"

namespace game {

engine::Slot<engine::Ref<Donut_Controller_Comparison_KX>> Donut_Controller_Comparison_KX::_inst;

void Donut_Controller_Comparison_KX::start() {
    if (!_inst) _inst = ref<Donut_Controller_Comparison_KX>();
}

void Donut_Controller_Comparison_KX::fields(engine::FieldList& f) const {
    f.add("Refer_Donut_Pop_Up", Refer_Donut_Pop_Up)
        .add("Black_Bg", Black_Bg)
        .add("Hint_Hand_Item_Order", Hint_Hand_Item_Order);
}

}  // namespace game
