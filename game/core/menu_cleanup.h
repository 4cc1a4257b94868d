#pragma once

namespace game {

// A new play starts without the last one's dish, order or book: the menus destroy the kept
// holders by name when they start. Each holder is destroyed only if it is there.

// The main menu: the order holder "Donut_Controller", the book holder "Order_Book",
// "5_Glaze_Donut" and "7_Donut_Making".
void Destroy_Kept_Objects_Main_Menu();
// The mode selection: the plated dish "Topping_Pasta_All_Items" with "Decoration_item"
// (looked for only when the dish is there), then "Donut_Controller" and "Order_Book".
void Destroy_Kept_Objects_Mode_Selection();

}  // namespace game
