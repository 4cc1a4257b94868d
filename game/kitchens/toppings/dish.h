#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/kitchens/toppings/topping_drag.h"

// The dish of the topping scene: the plate with the pasta on it, and the bowl of prepared pieces
// beside it that pieces are pressed out of.
namespace game::scenes::toppings {

using engine::GameObject;
using engine::Ref;
using engine::World;
using Objects = std::vector<Ref<GameObject>>;

// The plate with the pasta of every shape and every boiling ingredient, hidden but the chosen
// ones; the pasta's area, where a piece let go stays; the glint; and the hand that shows a piece
// the way onto the pasta.
struct Plate {
    // The plate, which makes way for a grid or a pop-up; the plated dish on it
    // ("Topping_Pasta_All_Items"), and the part of it the pieces go into.
    Ref<GameObject> root, dish, pieces, hand;
    Objects shapes, ingredients;
};
Plate plate(World& world);

// A topping as it is pressed out of the bowl: its name and its picture.
struct ToppingRow {
    std::string name;
    std::string piece;
    // In no recipe of the book, so the book hides its button.
    bool book_hides = false;
};
// The bowl of pieces: its touch area with the drag that presses pieces out, and by topping the
// bowl shown and the piece template.
struct Source {
    Ref<Topping_Drag_Pasta> drag;
    Objects bowls, templates;
};
Source source(World& world, const Plate& p, const std::vector<ToppingRow>& toppings);

}  // namespace game::scenes::toppings
