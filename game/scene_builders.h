#pragma once

#include <string>

namespace engine {
class World;
}

// One builder per scene, each the scene.cpp of its scene's folder. game/game.cpp puts them into the
// scene catalogue in build order.
namespace game::scenes {

// The menus.
void build_splash(engine::World& world);           // "0_Splash_Scene", build index 0
void build_main_menu(engine::World& world);        // "0_0_Main_Scene", build index 1
void build_mode_selection(engine::World& world);   // "0_Mode_Selection_Scene"
void build_book_selection(engine::World& world);   // "Book_Selection_Donut"
void build_pasta_selection(engine::World& world);  // "1_Pasta_Selection"

// Free mode's shelf-stocking warm-up.
void build_Mini_Game_Place_Items(engine::World& world);  // "Mini_Game_Place_Items"
// The first kitchen: ingredients and mixing.
void build_Pasta_Making_Ingrediants(engine::World& world);  // "2_Pasta_Making_Ingrediants"
// The last kitchen: toppings on the plated pasta.
void build_Pasta_Toppings(engine::World& world);  // "9_Pasta_Toppings"

// A kitchen still to be built: a finished dish and a Home button, so no child is left on an
// empty screen.
void build_coming_soon(engine::World& world, const std::string& scene_name);

}  // namespace game::scenes
