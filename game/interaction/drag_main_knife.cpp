#include "game/interaction/drag_main_knife.h"

#include <array>
#include <cstddef>

#include "engine/physics.h"
#include "engine/render.h"
#include "game/core/game_manager.h"

namespace game {

namespace {

// One task's fields of a knife class, as members.
template <class K>
struct Task_Members {
    Knife_Drag_Core::Object K::*knife;
    Knife_Drag_Core::Object K::*bar;
    std::vector<Knife_Drag_Core::Object> K::*pieces;
};

template <class K, std::size_t N>
Knife_Drag_Core::Task_Fields fields_of(K& knife, const std::array<Task_Members<K>, N>& tasks, int n) {
    if (n < 1 || static_cast<std::size_t>(n) > N) return {};
    const Task_Members<K>& m = tasks[static_cast<std::size_t>(n - 1)];
    return {&(knife.*m.knife), &(knife.*m.bar), &(knife.*m.pieces)};
}

using K5 = Drag_Main_Knife;
constexpr std::array<Task_Members<K5>, 5> kTasks5{{
    {&K5::Drag_knife_1, &K5::loading_bar_1, &K5::loading_bar_1_piece},
    {&K5::Drag_knife_2, &K5::loading_bar_2, &K5::loading_bar_2_piece},
    {&K5::Drag_knife_3, &K5::loading_bar_3, &K5::loading_bar_3_piece},
    {&K5::Drag_knife_4, &K5::loading_bar_4, &K5::loading_bar_4_piece},
    {&K5::Drag_knife_5, &K5::loading_bar_5, &K5::loading_bar_5_piece},
}};

using K9 = Drag_Main_Knife_Onion;
constexpr std::array<Task_Members<K9>, 9> kTasks9{{
    {&K9::Drag_knife_1, &K9::loading_bar_1, &K9::loading_bar_1_piece},
    {&K9::Drag_knife_2, &K9::loading_bar_2, &K9::loading_bar_2_piece},
    {&K9::Drag_knife_3, &K9::loading_bar_3, &K9::loading_bar_3_piece},
    {&K9::Drag_knife_4, &K9::loading_bar_4, &K9::loading_bar_4_piece},
    {&K9::Drag_knife_5, &K9::loading_bar_5, &K9::loading_bar_5_piece},
    {&K9::Drag_knife_6, &K9::loading_bar_6, &K9::loading_bar_6_piece},
    {&K9::Drag_knife_7, &K9::loading_bar_7, &K9::loading_bar_7_piece},
    {&K9::Drag_knife_8, &K9::loading_bar_8, &K9::loading_bar_8_piece},
    {&K9::Drag_knife_9, &K9::loading_bar_9, &K9::loading_bar_9_piece},
}};

}  // namespace

Knife_Drag_Core::Task Knife_Drag_Core::Task_Of(int n) const {
    // Reading the fields changes nothing.
    Task_Fields f = const_cast<Knife_Drag_Core*>(this)->Fields_Of(n);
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

Knife_Drag_Core::Task_Fields Drag_Main_Knife::Fields_Of(int n) { return fields_of(*this, kTasks5, n); }

Knife_Drag_Core::Task_Fields Drag_Main_Knife_Onion::Fields_Of(int n) { return fields_of(*this, kTasks9, n); }

}  // namespace game
