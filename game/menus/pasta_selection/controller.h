#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// The dish selection "1_Pasta_Selection": the child picks one of six pasta shapes, which
// decides the kitchen road. Free mode shows its own grid and goes through the shelf game
// first; order and book mode show the other grid, with the order or the points bar above it.
class Pasta_Selection_Main : public engine::Component {
public:
    // The six shape buttons whose pictures are recorded in order and book mode (index = shape - 1).
    std::vector<engine::Ref<engine::GameObject>> Pasta_Shape_Array;
    engine::Ref<engine::GameObject> Grid_Simple;
    engine::Ref<engine::GameObject> Grid_Mode;
    // Set when the scene starts in order mode: the kept order pop-up.
    engine::Ref<engine::GameObject> Donut_controller;
    // Order mode's hint: a holder whose hand taps the ordered shape's button.
    engine::Ref<engine::GameObject> Order_Shape_Hint;

    void fields(engine::FieldList& f) const override;
    void start() override;
    void update() override;

    // Chooses shape btn, 1 to 6.
    void Pasta_Selection(int btn);

private:
    // The ordered shape's button, in order mode (none in the other modes or without an order).
    engine::Ref<engine::GameObject> ordered_;
};

}  // namespace game
