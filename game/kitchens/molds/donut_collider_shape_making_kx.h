#pragma once

#include "game/interaction/kit_mold_press.h"
#include "game/interaction/press_hold_button.h"
#include "game/kitchens/molds/drags.h"

namespace game {

// A place on the sheet where the mold cuts: when the mold is carried onto it, the mold stops
// following the finger, settles over the place and its knob can be pressed.
class Donut_Collider_Shape_Making_KX : public Mold_Place_For<Drag_Donut_Shape_4_KX, Press_Hold_Button> {};

}  // namespace game
