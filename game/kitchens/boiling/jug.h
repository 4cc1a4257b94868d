#pragma once

#include "game/interaction/draggable_item.h"
#include "game/interaction/snap_and_tilt.h"
#include "game/interaction/tilt_to_pour.h"
#include "game/kitchens/boiling/controller.h"

namespace game {

// The drag of everything the child carries in the boiling scene (the jug, the bottles, the plate,
// the spoon and the packets): every hint-hand extra, at press and at release.
class Drag_Item_Boiling_Pasta : public Draggable_Item {
public:
    Drag_Item_Boiling_Pasta() : Draggable_Item({.press_tags = All_Tags, .release_tags = All_Tags}) {}
};

// The water jug: carried over the pot it stops following the finger, parks there and waits for
// a tilt of the device or a tap, either of which pours the water in.
class Col_Jug_water_Boiling_Pasta : public Snap_And_Tilt_Receiver {
public:
    Col_Jug_water_Boiling_Pasta()
        : Snap_And_Tilt_Receiver(remove_draggable<Drag_Item_Boiling_Pasta>,
                                 {{"jug_All_Items", &Boiling_Pasta_Main::Water_Fill}}) {}
};

class Till_Script_Boiling_Pasta_KX : public Tilt_To_Pour {
public:
    Till_Script_Boiling_Pasta_KX() : Tilt_To_Pour({{"jug_All_Items", 15, &Boiling_Pasta_Main::Water_Fill}}) {}
};

}  // namespace game
