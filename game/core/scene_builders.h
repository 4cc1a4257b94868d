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
// Vegetable cutting: an onion, then a tomato.
void build_Vegetable_Cutting(engine::World& world);  // "6_Vegetable_Cutting"
// Shapes 4 and 5: cut, shaped and, for penne, rolled and cut with the knife.
void build_Pasta_Dough_Shape45(engine::World& world);  // "4b_Pasta_Dough_Shape45"
// Shape 6: the noodle machine.
void build_Pasta_making_Shape6(engine::World& world);  // "4c_Pasta_making_Shape6"
// The sauce kitchen: stove, oil, onion and tomato, salt, soy sauce, stirring.
void build_Sauce_Making(engine::World& world);  // "7_Sauce_Making"
// Boiling the pasta, with a vegetable for the pot.
void build_Pasta_Boiling(engine::World& world);  // "5_Pasta_Boiling"
// The sauce poured into a bowl and then over the boiled pasta.
void build_Sauce_On_Pasta(engine::World& world);  // "8_Sauce_On_Pasta"
// Rolling the dough flat, and cutting shapes 1 to 3 from it with a mold.
void build_Pasta_Dough_Rolling(engine::World& world);    // "3_Pasta_Dough_Rolling"
void build_Pasta_Dough_Shape123(engine::World& world);  // "4a_Pasta_Dough_Shape123"
// The last kitchen: toppings on the plated pasta.
void build_Pasta_Toppings(engine::World& world);  // "9_Pasta_Toppings"

// The mini-games: balloon pop and fruit catch.
void build_Mini_Game_Balloon_Pop(engine::World& world);  // "Mini_Game_Balloon_Pop"
void build_Mini_Game_Fruit_Catch(engine::World& world);  // "Mini_Game_Fruit_Catch"

// Order mode: the customer's telephone order, and the decoration with the judges at the end.
void build_Order_Generate_Pasta(engine::World& world);  // "Order_Generate_Pasta"
void build_Decoration_Scene_KX(engine::World& world);   // "11_Decoration_Scene_KX"

// A kitchen still to be built: a finished dish and a Home button, so no child is left on an
// empty screen.
void build_coming_soon(engine::World& world, const std::string& scene_name);

}  // namespace game::scenes
