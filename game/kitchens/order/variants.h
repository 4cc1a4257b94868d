#pragma once

#include <array>
#include <string_view>

// The pictures a customer can order, field by field. Each is the picture of the button, packet
// or piece the child picks from (the dish selection's shape buttons, the boiling grid's packets,
// the topping scene's pieces), because the judges compare the order and the dish by picture.
namespace game::order_variants {

inline constexpr std::array<std::string_view, 6> Pasta_Shape{"pasta_shape_1", "pasta_shape_2", "pasta_shape_3",
                                                             "pasta_shape_4", "pasta_shape_5", "pasta_shape_6"};
inline constexpr std::array<std::string_view, 5> Boil_Topping{"packet_broccoli", "packet_peas", "packet_mushroom",
                                                              "packet_spinach", "packet_beans"};
inline constexpr std::array<std::string_view, 4> Beef{"meatball", "beef_strip", "sausage_mini", "sausage_slice"};
inline constexpr std::array<std::string_view, 2> Carrot{"carrot_round", "carrot_slice"};
inline constexpr std::array<std::string_view, 2> Corn{"corn_round", "corn_beans"};
inline constexpr std::array<std::string_view, 4> Green_Capsicum{"green_capsicum_round", "green_capsicum_slice",
                                                                "red_capsicum_round", "red_capsicum_slice"};
inline constexpr std::array<std::string_view, 3> Onion{"onion_red", "onion_white", "onion_long"};
inline constexpr std::array<std::string_view, 3> Tomato{"tomato_full", "tomato_half", "tomato_slice"};
// The sauce on the board is always the one the sauce kitchen cooks.
inline constexpr std::string_view Souce = "sauce_bowl";

}  // namespace game::order_variants
