#pragma once

#include "game/interaction/kit_mold_press.h"
#include "game/interaction/press_hold_button.h"
#include "game/kitchens/shape45/drags.h"

namespace game {

// A place on the dough sheet where the cutter is put down: when the cutter touches it, the
// cutter stops following the finger, settles on the place and its knob lights up to be pressed.
class Glaze_Donut_3_Collider_Shape_Making_KX : public Mold_Place_For<Drag_Glaze_Donut_3_Shape_KX, Press_Hold_Button> {};

}  // namespace game
