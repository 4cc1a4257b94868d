#pragma once

#include "engine/object.h"

namespace game {

// Switches off the button on an object and its touch area: a button in the kitchen (the mold's
// knob, an arrow on a cut piece, the towel) with its collider, or a screen button with its
// picture's catching of presses.
void Switch_Off_Button(engine::GameObject& button);

}  // namespace game
