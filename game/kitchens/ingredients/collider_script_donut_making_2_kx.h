#pragma once

#include "game/interaction/drag_variants.h"
#include "game/interaction/snap_and_tilt.h"
#include "game/kitchens/ingredients/jug_and_tilt.h"

namespace game {

// The place over the bowl where a container parks to be poured: the milk, sugar, flour spoon,
// baking soda, grain flour and peanut jar stop following the finger there and wait for a tilt
// of the device or a tap, which starts the controller's pour of that item.
class Collider_Script_Donut_Making_2_KX : public Snap_And_Tilt_Receiver {
public:
    Collider_Script_Donut_Making_2_KX()
        : Snap_And_Tilt_Receiver(remove_draggable<Drag_Item_Donut_Making_2_KX>,
                                 {{"milk_pack", &K::Milk_Fill},
                                  {"Flour_Spoon_Coll", &K::Flour_Fill},
                                  {"Sugar_coll", &K::Sugar_Fill},
                                  {"Baking_Soda_coll", &K::Baking_Soda_Fill},
                                  {"Flour_Box_Coll", &K::Flour_Box_Fill},
                                  {"Peanut_Bottle_Coll", &K::Peanut_Bottle_Fill}}) {}

private:
    using K = Donut_Making_2_Main_KX;
};

}  // namespace game
