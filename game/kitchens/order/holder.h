#pragma once

#include "engine/ref.h"
#include "engine/world.h"

namespace game {
class Donut_Controller_Comparison_KX;
class Random_Order_Generated;
}  // namespace game

namespace game::scenes {

// The order holder "Donut_Controller", kept across scene loads: the order note the child taps
// in any later scene, the hand that points at it, and the reminder panel "Pop_Up_all_Items"
// with the order's nine pictures (hidden at scale 0). `board` gets the panel's pictures.
engine::Ref<Donut_Controller_Comparison_KX> build_order_holder(engine::World& world, Random_Order_Generated* board);

}  // namespace game::scenes
