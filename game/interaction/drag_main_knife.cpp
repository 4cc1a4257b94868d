#include "game/interaction/drag_main_knife.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "game/core/game_manager.h"

namespace game {

namespace {

using K5 = Drag_Main_Knife;
constexpr std::array<Knife_Task_Members<K5>, 5> kTasks5{{
    {&K5::Drag_knife_1, &K5::loading_bar_1, &K5::loading_bar_1_piece},
    {&K5::Drag_knife_2, &K5::loading_bar_2, &K5::loading_bar_2_piece},
    {&K5::Drag_knife_3, &K5::loading_bar_3, &K5::loading_bar_3_piece},
    {&K5::Drag_knife_4, &K5::loading_bar_4, &K5::loading_bar_4_piece},
    {&K5::Drag_knife_5, &K5::loading_bar_5, &K5::loading_bar_5_piece},
}};

}  // namespace

Knife_Drag_Core::Task Knife_Drag_Core::Task_Of(int n) const {
    // Reading the fields changes nothing.
    Task_Fields f = const_cast<Knife_Drag_Core*>(this)->Fields_Of(n);
    // fields_of fills all three pointers or none, so testing one covers the bar and the pieces
    // too.
    if (!f.knife) return {};
    return {*f.knife, *f.bar, f.pieces};
}

void Knife_Drag_Core::fields(engine::FieldList& f) const { f.add("Knife_Drag", Knife_Drag); }

void Knife_Drag_Core::Pressed() {
    Task task = Task_Of(GameManager::Instance().loading_task);
    if (!task.wired()) return;
    task.bar->set_active(true);
    task.knife->set_active(true);
    Knife_Drag->set_active(false);
    // The knife cuts where the finger is: wherever the child takes it up, its tip comes under
    // the finger, so a stroke along the dots runs the tip over the marks.
    // It keeps its depth.
    engine::Vec3 finger = Pointer_World_Point();
    engine::Vec3 tip = task.knife->transform().position();
    engine::Vec3 at = transform().position();
    offset = {at.x - tip.x, at.y - tip.y, at.z - finger.z};
    transform().set_position(finger + offset);
}

void Knife_Drag_Core::Released() {
    GameManager& gm = GameManager::Instance();
    // The task number is read at release, so if loading_task went up during the stroke, it is the
    // new task's bar that is reset here.
    int n = gm.loading_task;
    Task task = Task_Of(n);
    if (task.wired()) {
        task.bar->set_active(false);
        task.knife->set_active(false);
        // Letting go empties the bar: the cut starts again from its first piece.
        for (const auto& piece : *task.pieces) {
            // Empty places in the list are allowed and skipped.
            if (!piece) continue;
            if (auto box = piece->component<engine::BoxCollider>()) box->set_enabled(false);
            if (auto sprite = piece->component<engine::SpriteRenderer>()) sprite->set_enabled(false);
        }
        // Comes after the loop, which has just switched off every collider, the first piece's
        // included.
        if (!task.pieces->empty() && task.pieces->front())
            if (auto box = task.pieces->front()->component<engine::BoxCollider>()) box->set_enabled(true);
    }
    // Done even when the task is not wired, so that no count carries over into the next stroke.
    gm.loading_count = 0;
    // The idle knife comes back only during task 1; from task 2 on it stays hidden, and for 0 or
    // less it is left alone.
    if (n == 1)
        Knife_Drag->set_active(true);
    else if (n >= 2)
        Knife_Drag->set_active(false);
}

Knife_Drag_Core::Task_Fields Drag_Main_Knife::Fields_Of(int n) { return knife_task_fields(*this, kTasks5, n); }

}  // namespace game
