#include "game/interaction/drag_main_knife.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "game/core/game_manager.h"

namespace game {

void Knife_Drag_Core::Pressed() {
    Task task = Task_Of(GameManager::Instance().loading_task);
    if (!task.wired()) return;
    task.bar->set_active(true);
    task.knife->set_active(true);
    Knife_Drag->set_active(false);
}

void Knife_Drag_Core::Released() {
    GameManager& gm = GameManager::Instance();
    int n = gm.loading_task;
    Task task = Task_Of(n);
    if (task.wired()) {
        task.bar->set_active(false);
        task.knife->set_active(false);
        // Letting go empties the bar: the cut starts again from its first piece.
        for (const auto& piece : *task.pieces) {
            if (!piece) continue;
            if (auto box = piece->component<engine::BoxCollider>()) box->set_enabled(false);
            if (auto sprite = piece->component<engine::SpriteRenderer>()) sprite->set_enabled(false);
        }
        if (!task.pieces->empty() && task.pieces->front())
            if (auto box = task.pieces->front()->component<engine::BoxCollider>()) box->set_enabled(true);
    }
    gm.loading_count = 0;
    if (n == 1)
        Knife_Drag->set_active(true);
    else if (n >= 2)
        Knife_Drag->set_active(false);
}

Knife_Drag_Core::Task Drag_Main_Knife::Task_Of(int n) const {
    switch (n) {
        case 1:
            return {Drag_knife_1, loading_bar_1, &loading_bar_1_piece};
        case 2:
            return {Drag_knife_2, loading_bar_2, &loading_bar_2_piece};
        case 3:
            return {Drag_knife_3, loading_bar_3, &loading_bar_3_piece};
        case 4:
            return {Drag_knife_4, loading_bar_4, &loading_bar_4_piece};
        case 5:
            return {Drag_knife_5, loading_bar_5, &loading_bar_5_piece};
        default:
            return {};
    }
}

Knife_Drag_Core::Task Drag_Main_Knife_Onion::Task_Of(int n) const {
    switch (n) {
        case 1:
            return {Drag_knife_1, loading_bar_1, &loading_bar_1_piece};
        case 2:
            return {Drag_knife_2, loading_bar_2, &loading_bar_2_piece};
        case 3:
            return {Drag_knife_3, loading_bar_3, &loading_bar_3_piece};
        case 4:
            return {Drag_knife_4, loading_bar_4, &loading_bar_4_piece};
        case 5:
            return {Drag_knife_5, loading_bar_5, &loading_bar_5_piece};
        case 6:
            return {Drag_knife_6, loading_bar_6, &loading_bar_6_piece};
        case 7:
            return {Drag_knife_7, loading_bar_7, &loading_bar_7_piece};
        case 8:
            return {Drag_knife_8, loading_bar_8, &loading_bar_8_piece};
        case 9:
            return {Drag_knife_9, loading_bar_9, &loading_bar_9_piece};
        default:
            return {};
    }
}

}  // namespace game
