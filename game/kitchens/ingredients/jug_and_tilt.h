#pragma once

#include "game/interaction/snap_and_tilt.h"
#include "game/interaction/tilt_to_pour.h"
#include "game/kitchens/ingredients/controller.h"
#include "game/kitchens/ingredients/drags.h"

namespace game {

// The water jugs of the ingredients scene.
class Col_Jug_water : public Snap_And_Tilt_Receiver {
public:
    Col_Jug_water()
        : Snap_And_Tilt_Receiver(remove_draggable<Drag_Item_Donut_Making_2_KX>,
                                 {{"jug_All_Items", &Donut_Making_2_Main_KX::Water_Fill},
                                  {"jug_All_Items_2", &Donut_Making_2_Main_KX::Water_Fill_2}}) {}
};

// The tilt of the ingredients scene: the milk and sugar pour at 30 degrees, the grain flour and
// the jugs at 15; the flour spoon, the soda box and the peanut jar turn but pour only on a tap.
class Till_Script_Donut_Making_KX : public Tilt_To_Pour {
public:
    Till_Script_Donut_Making_KX()
        : Tilt_To_Pour({{"milk_pack", 30, &K::Milk_Fill},
                        {"Sugar_coll", 30, &K::Sugar_Fill},
                        {"Flour_Box_Coll", 15, &K::Flour_Box_Fill},
                        {"jug_All_Items", 15, &K::Water_Fill},
                        {"jug_All_Items_2", 15, &K::Water_Fill_2}}) {}

private:
    using K = Donut_Making_2_Main_KX;
};

}  // namespace game
