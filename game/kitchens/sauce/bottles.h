#pragma once

#include "game/interaction/draggable_item.h"
#include "game/interaction/snap_and_tilt.h"
#include "game/interaction/tilt_to_pour.h"
#include "game/kitchens/sauce/controller.h"

namespace game {

// The drag of everything the child carries in the sauce scene: a "grid_item" keeps its hint
// hand hidden after release.
class Drag_Item_Sauce_Making : public Draggable_Item {
public:
    Drag_Item_Sauce_Making() : Draggable_Item({.press_tags = All_Tags, .release_tags = Coll_Item | Spoon_Mix}) {}
};

// The oil and soy-sauce bottles: carried over the pan they park there and pour at a tilt of the
// device or a tap.
class Coll_Oil_Bottle_Sauce_Making : public Snap_And_Tilt_Receiver {
public:
    Coll_Oil_Bottle_Sauce_Making()
        : Snap_And_Tilt_Receiver(remove_draggable<Drag_Item_Sauce_Making>,
                                 {{"Oil_Coll", &Sacuce_Making_Main::Oil_Fill_F},
                                  {"Soya_Bottle_Coll", &Sacuce_Making_Main::Soya_Souce_Fill}}) {}
};

class Till_Script_Sauce_Making : public Tilt_To_Pour {
public:
    Till_Script_Sauce_Making()
        : Tilt_To_Pour({{"Oil_Coll", 15, &Sacuce_Making_Main::Oil_Fill_F},
                        {"Soya_Bottle_Coll", 15, &Sacuce_Making_Main::Soya_Souce_Fill}}) {}
};

}  // namespace game
