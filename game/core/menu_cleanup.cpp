/*
 * Looks objects up by name in the current world and destroys those it finds; a missing name is
 * skipped without complaint.
 */
#include "game/core/menu_cleanup.h"

#include <string_view>

#include "engine/world.h"

namespace game {

namespace {

bool destroy_named(std::string_view name) {
    engine::World& w = engine::World::current();
    auto object = w.find(name);
    if (!object) return false;
    w.destroy(object);
    return true;
}

}  // namespace

void Destroy_Kept_Objects_Main_Menu() {
    destroy_named("Donut_Controller");
    destroy_named("Order_Book");
    destroy_named("5_Glaze_Donut");
    destroy_named("7_Donut_Making");
}

void Destroy_Kept_Objects_Mode_Selection() {
    // The returned flag is used only here, to tie the decoration to the dish; elsewhere a miss
    // changes nothing.
    if (destroy_named("Topping_Pasta_All_Items")) destroy_named("Decoration_item");
    destroy_named("Donut_Controller");
    destroy_named("Order_Book");
}

}  // namespace game
