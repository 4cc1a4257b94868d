#pragma once

#include <string_view>

namespace game::scene {

// The scene names the game's code loads. The boiling, cutting, sauce, topping and judge
// scenes are reached through names set on the scenes' Next buttons instead.
inline constexpr std::string_view Splash = "0_Splash_Scene";
inline constexpr std::string_view Main_Menu = "0_0_Main_Scene";
inline constexpr std::string_view Mode_Selection = "0_Mode_Selection_Scene";
inline constexpr std::string_view Order_Generate = "Order_Generate_Pasta";
inline constexpr std::string_view Book_Selection = "Book_Selection_Donut";
inline constexpr std::string_view Pasta_Selection = "1_Pasta_Selection";
inline constexpr std::string_view Glaze_Donut = "1_Glaze_Donut";
// The recipe pages up to this one are pasta dishes, cooked from the pasta selection; the later
// ones are donuts, glazed in their own scene.
inline constexpr int kLastPastaPage = 6;
inline constexpr std::string_view Mini_Game_Place_Items = "Mini_Game_Place_Items";
inline constexpr std::string_view Pasta_Making_Ingrediants = "2_Pasta_Making_Ingrediants";
inline constexpr std::string_view Pasta_Dough_Rolling = "3_Pasta_Dough_Rolling";
inline constexpr std::string_view Pasta_Dough_Shape123 = "4a_Pasta_Dough_Shape123";
inline constexpr std::string_view Pasta_Dough_Shape45 = "4b_Pasta_Dough_Shape45";
inline constexpr std::string_view Pasta_Making_Shape6 = "4c_Pasta_making_Shape6";
// The cooking road after the shaping: boiling, the vegetables, the sauce, the sauce on the pasta
// and the toppings.
inline constexpr std::string_view Pasta_Boiling = "5_Pasta_Boiling";
inline constexpr std::string_view Vegetable_Cutting = "6_Vegetable_Cutting";
inline constexpr std::string_view Sauce_Making = "7_Sauce_Making";
inline constexpr std::string_view Sauce_On_Pasta = "8_Sauce_On_Pasta";
inline constexpr std::string_view Pasta_Toppings = "9_Pasta_Toppings";
inline constexpr std::string_view Decoration = "11_Decoration_Scene_KX";
// The two mini-games a child can play from the main menu and after a dish.
inline constexpr std::string_view Mini_Game_Balloon_Pop = "Mini_Game_Balloon_Pop";
inline constexpr std::string_view Mini_Game_Fruit_Catch = "Mini_Game_Fruit_Catch";
inline constexpr std::string_view SplashScene = "SplashScene";
inline constexpr std::string_view SelectionScene = "SelectionScene";

}  // namespace game::scene
