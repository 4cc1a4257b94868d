#pragma once

#include <array>
#include <cstddef>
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
    using Object = engine::Ref<engine::GameObject>;

    // Shown while no task bar is shown.
    Object Knife_Drag;

    // The knife's own fields of task n (1-based): its picture, its bar and the bar's pieces; all
    // null for a number outside the knife's tasks. The scene builder wires a task through them.
    struct Task_Fields {
        Object* knife = nullptr;
        Object* bar = nullptr;
        std::vector<Object>* pieces = nullptr;
    };
    virtual Task_Fields Fields_Of(int n) = 0;
    virtual int Task_Count() const = 0;

    struct Task {
        Object knife;
        Object bar;
        const std::vector<Object>* pieces = nullptr;
        // A stage may use fewer bars than the knife has (the tomato takes seven of nine): a task
        // the scene left without its bar or picture is no task.
        bool wired() const { return pieces && knife && bar; }
    };
    // Task n as wired; an empty task for a number outside the knife's tasks.
    Task Task_Of(int n) const;

    void fields(engine::FieldList& f) const override;

protected:
    Knife_Drag_Core() : Draggable_Item({}) {}
    void Pressed() override;
    void Released() override;
};

// One task's fields of a knife class, as members: a knife class lists its tasks as a table of
// these and answers Fields_Of from it.
template <class K>
struct Knife_Task_Members {
    Knife_Drag_Core::Object K::*knife;
    Knife_Drag_Core::Object K::*bar;
    std::vector<Knife_Drag_Core::Object> K::*pieces;
};
// Task n (1-based) of `tasks` on `knife`; none for a number outside the table.
template <class K, std::size_t N>
Knife_Drag_Core::Task_Fields knife_task_fields(K& knife, const std::array<Knife_Task_Members<K>, N>& tasks, int n) {
    if (n < 1 || static_cast<std::size_t>(n) > N) return {};
    const Knife_Task_Members<K>& m = tasks[static_cast<std::size_t>(n - 1)];
    return {&(knife.*m.knife), &(knife.*m.bar), &(knife.*m.pieces)};
}

// The knife of the penne tubes of shape 5: five tasks.
class Drag_Main_Knife : public Knife_Drag_Core {
public:
    Object Drag_knife_1, Drag_knife_2, Drag_knife_3, Drag_knife_4, Drag_knife_5;
    Object loading_bar_1, loading_bar_2, loading_bar_3, loading_bar_4, loading_bar_5;
    std::vector<Object> loading_bar_1_piece, loading_bar_2_piece, loading_bar_3_piece, loading_bar_4_piece,
        loading_bar_5_piece;

    Task_Fields Fields_Of(int n) override;
    int Task_Count() const override { return 5; }
};

}  // namespace game
