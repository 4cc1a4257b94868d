#pragma once

#include "game/interaction/draggable_item.h"

namespace game {

// The mold of the cutter scene: the plain pattern (it goes back where it was pressed unless a
// place takes it). The controller gives it back whenever the mold may be carried again.
class Drag_Donut_Shape_4_KX : public Draggable_Item {
public:
    Drag_Donut_Shape_4_KX() : Draggable_Item({}) {}
};

}  // namespace game
