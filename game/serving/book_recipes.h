#pragma once

#include <array>
#include <string_view>

namespace game {

// The six recipes of the recipe book, in page order. Every entry is the name of the picture the
// child picks in the kitchen: the shape button of the dish selection, the vegetable packet of the
// boiling grid and one piece of each topping category.
struct Book_Recipe {
    std::string_view title;
    // The finished dish on the page.
    std::string_view picture;
    // Shape button number (1..6) and its picture.
    int shape_number;
    std::string_view shape;
    // Boiling grid button number (1..5) and its packet.
    int boiling_number;
    std::string_view boiling;
    // One topping per category (1 meat .. 6 tomato): its button on the category's grid and its piece.
    std::array<int, 6> topping_buttons;
    std::array<std::string_view, 6> toppings;
};

inline constexpr std::array<Book_Recipe, 6> kBookRecipes{{
    {"Meatball noodles",
     "recipe_1",
     6,
     "pasta_shape_6",
     2,
     "packet_peas",
     {1, 7, 6, 10, 13, 17},
     {"meatball", "carrot_round", "corn_beans", "green_capsicum_slice", "onion_red", "tomato_half"}},
    {"Tomato penne",
     "recipe_2",
     5,
     "pasta_shape_5",
     4,
     "packet_spinach",
     {4, 8, 5, 11, 15, 18},
     {"sausage_slice", "carrot_slice", "corn_round", "red_capsicum_round", "onion_long", "tomato_slice"}},
    {"Cheesy bow-ties",
     "recipe_3",
     1,
     "pasta_shape_1",
     5,
     "packet_beans",
     {2, 7, 5, 9, 13, 16},
     {"beef_strip", "carrot_round", "corn_round", "green_capsicum_round", "onion_red", "tomato_full"}},
    {"Shells with peas",
     "recipe_4",
     2,
     "pasta_shape_2",
     2,
     "packet_peas",
     {3, 8, 6, 12, 15, 17},
     {"sausage_mini", "carrot_slice", "corn_beans", "red_capsicum_slice", "onion_long", "tomato_half"}},
    {"Fusilli and broccoli",
     "recipe_5",
     4,
     "pasta_shape_4",
     1,
     "packet_broccoli",
     {1, 8, 6, 9, 13, 18},
     {"meatball", "carrot_slice", "corn_beans", "green_capsicum_round", "onion_red", "tomato_slice"}},
    {"Mushroom noodles",
     "recipe_6",
     6,
     "pasta_shape_6",
     3,
     "packet_mushroom",
     {2, 7, 5, 12, 15, 16},
     {"beef_strip", "carrot_round", "corn_round", "red_capsicum_slice", "onion_long", "tomato_full"}},
}};

}  // namespace game
