#pragma once

#include "engine/math.h"
#include "engine/slot.h"

namespace game {

// The current playthrough's choices and counters, shared by every scene. It is made on first
// use, lives for the whole run and is never saved; scenes read and write its fields directly.
// Like every class-wide slot it starts fresh when a world is made (once per run).
// The mode flags are 0 or 1 and are always compared with 1.
class GameManager {
public:
    static GameManager& Instance();

    GameManager(const GameManager&) = delete;

    // Where the item being dragged was when the press began (one slot: one drag at a time).
    engine::Vec3 is_old_position{};
    // Which reaction the beater plays in the bowl (second water pass done = 1).
    int G_Beater_Anim = 0;
    // Drag updates of the glaze shape item; the shaping step advances at 2.
    int G_Count_Shape_Drag = 0;
    // The bar of slices being cut, and the slices cut in it (0..7).
    int loading_task = 0;
    int loading_count = 0;
    // Variant of the cutting scene, copied from the scene.
    int G_Count = 0;
    // The chosen pasta shape, 1..6; 0 until one is chosen.
    int G_Pasta_Shape = 0;
    // The ingredient chosen for the pot, 1-based.
    int G_Ingrediants = 0;
    // Which cut of the chosen topping is used (1 or 2), 0 once its sprites are switched.
    int G_Topping_Shape = 0;
    int G_Simple_Mode = 0;
    int G_Order_Mode = 0;
    int G_Book_Mode = 0;
    // Group of the topping last chosen (1..6), 0 before a choice.
    int G_Select_Order_Ingrediants = 0;
    // Coins earned in the current level.
    int TotalEarnCoin = 0;
    // Recipe page whose lock pop-up is open, 0-based.
    int book_Ref = 0;
    int G_Balloon_Count = 0;

private:
    template <class>
    friend class engine::Slot;
    GameManager() = default;
    GameManager& operator=(const GameManager&) = default;
};

}  // namespace game
