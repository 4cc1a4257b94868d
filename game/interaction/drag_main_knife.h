#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "game/interaction/draggable_item.h"

namespace game {

// The cutting knife. Each cut task N (the game state's loading_task) has its own knife picture
// and progress bar of pieces; a cut must be finished in one stroke: letting go empties the task's
// bar and re-arms only its first piece.
class Knife_Drag_Core : public Draggable_Item {
public:
    // Shown while no task bar is shown.
    engine::Ref<engine::GameObject> Knife_Drag;

    struct Task {
        engine::Ref<engine::GameObject> knife;
        engine::Ref<engine::GameObject> bar;
        const std::vector<engine::Ref<engine::GameObject>>* pieces = nullptr;
        // A stage may use fewer bars than the knife has (the tomato takes seven of nine): a task
        // the scene left without its bar or picture is no task.
        bool wired() const { return pieces && knife && bar; }
    };
    // Task n (1-based); an empty task for a number outside the knife's tasks.
    virtual Task Task_Of(int n) const = 0;
    virtual int Task_Count() const = 0;

protected:
    Knife_Drag_Core() : Draggable_Item({}) {}
    void Pressed() override;
    void Released() override;
};

class Drag_Main_Knife : public Knife_Drag_Core {
public:
    engine::Ref<engine::GameObject> Drag_knife_1, Drag_knife_2, Drag_knife_3, Drag_knife_4, Drag_knife_5;
    engine::Ref<engine::GameObject> loading_bar_1, loading_bar_2, loading_bar_3, loading_bar_4, loading_bar_5;
    std::vector<engine::Ref<engine::GameObject>> loading_bar_1_piece, loading_bar_2_piece, loading_bar_3_piece,
        loading_bar_4_piece, loading_bar_5_piece;

    Task Task_Of(int n) const override;
    int Task_Count() const override { return 5; }
};

class Drag_Main_Knife_Onion : public Knife_Drag_Core {
public:
    engine::Ref<engine::GameObject> Drag_knife_1, Drag_knife_2, Drag_knife_3, Drag_knife_4, Drag_knife_5, Drag_knife_6,
        Drag_knife_7, Drag_knife_8, Drag_knife_9;
    engine::Ref<engine::GameObject> loading_bar_1, loading_bar_2, loading_bar_3, loading_bar_4, loading_bar_5,
        loading_bar_6, loading_bar_7, loading_bar_8, loading_bar_9;
    std::vector<engine::Ref<engine::GameObject>> loading_bar_1_piece, loading_bar_2_piece, loading_bar_3_piece,
        loading_bar_4_piece, loading_bar_5_piece, loading_bar_6_piece, loading_bar_7_piece, loading_bar_8_piece,
        loading_bar_9_piece;

    Task Task_Of(int n) const override;
    int Task_Count() const override { return 9; }
};

}  // namespace game
