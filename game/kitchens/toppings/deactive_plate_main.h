#pragma once

#include "engine/object.h"

namespace game {

// In the scenes that show the carried dish on a plate of their own: the plate the dish brought
// from the topping scene ("Plate_Topping") is no longer drawn.
class Deactive_Plate_Main : public engine::Component {
public:
    void Deactive_Main_Plate();
    const engine::Operations* operations() const override;
};

}  // namespace game
