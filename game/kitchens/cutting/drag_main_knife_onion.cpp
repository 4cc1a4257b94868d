/*
 * Ties the nine numbered cut tasks to the knife's matching knife, bar and bar-piece fields, so a
 * task is looked up by number.
 */
#include "game/kitchens/cutting/drag_main_knife_onion.h"

#include <array>

namespace game {

namespace {

using K9 = Drag_Main_Knife_Onion;
// Holds member pointers, not objects, so one constexpr table serves every knife. A missing row
// still compiles and leaves an empty last entry, so keep the rows equal to Task_Count().
constexpr std::array<Knife_Task_Members<K9>, 9> kTasks9{{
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

// Passing *this ties the shared table to this knife's own fields.
Knife_Drag_Core::Task_Fields Drag_Main_Knife_Onion::Fields_Of(int n) { return knife_task_fields(*this, kTasks9, n); }

}  // namespace game
