#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

// The dish records that travel with the child through the kitchen. Every field is the name of
// a picture (a sprite name); two dishes match in a field when the names are equal, and a field
// nobody wrote is empty and matches nothing.

// One dish of order mode: the customer's order, or the child's dish.
struct Donut_Creat {
    std::string Shape;
    std::string Boil_Toppimg;
    std::string Beef, Carrot, Corn, Green_Capsicim, Onion, Tomato;
    // The customer's order only: the eight fields above, in that order.
    std::vector<std::string> Toppings;
};

// The order holder's record: entry 0 of donut_order_generate is the customer's order.
struct Order_Taking {
    std::vector<Donut_Creat> donut_order_generate;
    Donut_Creat order_making;
};

// One dish of the recipe book: a recipe, or the child's dish.
struct Order_Making {
    std::string Shape;
    std::string Boiling_Topping;
    std::string Beef, Carrot, Corn, Green_Capsicum, Onion, Tomato;
    // Read by nothing.
    std::vector<std::string> Topping_book;
};
// Its topping fields by category, 1 meat .. 6 tomato.
inline constexpr std::array<std::string Order_Making::*, 6> kBookToppingFields{
    &Order_Making::Beef,           &Order_Making::Carrot, &Order_Making::Corn,
    &Order_Making::Green_Capsicum, &Order_Making::Onion,  &Order_Making::Tomato};

// The book holder's record: the recipes, the one chosen (0-based) and the child's dish.
struct Order_Select {
    std::vector<Order_Making> order_make;
    Order_Making _inst_order_making;
    int order_Index = 0;
};

}  // namespace game
