#pragma once

#include <array>
#include <string_view>

namespace game {

// One vegetable the child can put into the boiling pot, and how every later scene draws it: the
// packet on the boiling grid, one piece of it (in the pot, and strewn over the plated pasta), and
// a scattering of it over a heap of boiled pasta.
struct BoilingIngredient {
    std::string_view name;
    std::string_view packet;
    std::string_view piece;
    std::string_view on_pasta;
};

// The boiling ingredients in the order of the grid's buttons: `G_Ingrediants` N is entry N - 1
// in every scene that shows the chosen one (and in the order board and the recipe book).
inline constexpr std::array<BoilingIngredient, 5> kBoilingIngredients{{
    {"Broccoli", "packet_broccoli", "piece_broccoli", "broccoli_on_pasta"},
    {"Peas", "packet_peas", "piece_pea", "peas_on_pasta"},
    {"Mushroom", "packet_mushroom", "piece_mushroom", "mushroom_on_pasta"},
    {"Spinach", "packet_spinach", "piece_spinach", "spinach_on_pasta"},
    {"Beans", "packet_beans", "piece_bean", "beans_on_pasta"},
}};

// The ingredient of number `number` (from 1), or nothing for a number outside the list.
inline const BoilingIngredient* boiling_ingredient(int number) {
    if (number < 1 || number > static_cast<int>(kBoilingIngredients.size())) return nullptr;
    return &kBoilingIngredients[static_cast<std::size_t>(number - 1)];
}

}  // namespace game
