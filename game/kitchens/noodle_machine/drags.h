#pragma once

#include "game/interaction/draggable_item.h"

namespace game {

// The noodle machine's dough sheet: the release tells its listeners before the sheet goes back.
class Drag_6_Shape_Making : public Draggable_Item {
public:
    Drag_6_Shape_Making() : Draggable_Item({.returns = Return::After_Up_Notify}) {}
};

}  // namespace game
