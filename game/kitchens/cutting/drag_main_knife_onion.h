#pragma once

#include <vector>

#include "game/interaction/drag_main_knife.h"

namespace game {

// The knife of the vegetable cutting scene: nine tasks, the onion's nine cuts (the tomato takes
// seven of them).
class Drag_Main_Knife_Onion : public Knife_Drag_Core {
public:
    Object Drag_knife_1, Drag_knife_2, Drag_knife_3, Drag_knife_4, Drag_knife_5, Drag_knife_6, Drag_knife_7,
        Drag_knife_8, Drag_knife_9;
    Object loading_bar_1, loading_bar_2, loading_bar_3, loading_bar_4, loading_bar_5, loading_bar_6, loading_bar_7,
        loading_bar_8, loading_bar_9;
    std::vector<Object> loading_bar_1_piece, loading_bar_2_piece, loading_bar_3_piece, loading_bar_4_piece,
        loading_bar_5_piece, loading_bar_6_piece, loading_bar_7_piece, loading_bar_8_piece, loading_bar_9_piece;

    Task_Fields Fields_Of(int n) override;
    int Task_Count() const override { return 9; }
};

}  // namespace game
