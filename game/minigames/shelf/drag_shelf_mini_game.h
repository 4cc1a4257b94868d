#pragma once

#include "game/interaction/draggable_item.h"

namespace game {

// Shelf mini-game: a held grocery is drawn over the shelf, and stays drawn there.
class Drag_Shelf_Mini_Game : public Draggable_Item {
public:
    Drag_Shelf_Mini_Game()
        : Draggable_Item({.save = Save::After_Down_Notify,
                          .returns = Return::After_Up_Notify,
                          .sorting_orders = {{"", 25, std::nullopt}}}) {}
};

}  // namespace game
