#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "game/interaction/draggable_item.h"
#include "game/interaction/step_controller_link.h"

namespace game {

// The draggable items shared by several kitchens, one class per kind of utensil (the drags of one
// scene only live in that scene's folder). Each differs from
// the plain pattern (save the start, follow, go back) only by the line that builds its Rules, and
// by a hook where it does more.

// The fruit-catch basket: bounded, stays where it is let go.
class Drag_Generaic_Fruit_Mini_Game : public Draggable_Item {
public:
    Drag_Generaic_Fruit_Mini_Game()
        : Draggable_Item(
              {.save = Save::None, .returns = Return::None, .clamp_on_drag = true, .clamp_at_release = true}) {}
};

// A plain bounded drag that leaves the item where it is let go.
class Drag_Generic : public Draggable_Item {
public:
    Drag_Generic()
        : Draggable_Item({.save = Save::After_Down_Notify,
                          .returns = Return::None,
                          .clamp_on_drag = true,
                          .clamp_at_release = true}) {}
};

// A plain drag that hides the system pointer while the item is held.
class Drag : public Draggable_Item {
public:
    Drag() : Draggable_Item({.save = Save::None, .returns = Return::None, .hides_cursor = true}) {}
};

}  // namespace game
