#pragma once

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/interaction/draggable_item.h"
#include "game/interaction/scale_and_animate.h"

namespace game {

// The pan and the bowl of sauce: the hint hand is off while the item is held, whatever its tag.
class Drag_Item_Sauce_Add_Shape : public Draggable_Item {
public:
    Drag_Item_Sauce_Add_Shape() : Draggable_Item({.hand_off_while_held = true}) {}
};
class Drag_Item_Sauce_Add_in_bowl : public Draggable_Item {
public:
    Drag_Item_Sauce_Add_in_bowl() : Draggable_Item({.hand_off_while_held = true}) {}
};

// A pour of sauce: sits on the carried pan or bowl. When it touches the object named
// Col_Game_Object it vanishes into its pouring animation; 2.01 s later the sauce layer under it
// grows for 4 s, and 2.01 s after that, while the layer is still growing, the Next button
// slides in with a cheer and balloons.
class Sauce_Pour_Receiver : public Scale_And_Animate_Receiver {
public:
    // The hint hand pointing at the item, its pouring animation, the sauce layer it fills, the
    // sound of the filling (the pan only), and the Next button that ends the pour.
    engine::Ref<engine::GameObject> Hand, Anim_Object, Fill_Layer;
    engine::Ref<engine::AudioSource> Filling_s;
    engine::Ref<engine::GameObject> Next_Btn;

    void fields(engine::FieldList& f) const override;

protected:
    struct Pour_Kind {
        // The filling sound plays while the layer begins to grow.
        bool filling_sound = false;
        // The layer is hidden until it begins to grow.
        bool shows_layer = false;
    };
    explicit Sauce_Pour_Receiver(Pour_Kind kind)
        : Scale_And_Animate_Receiver(Name_Check::Check_Then_Wait_On_Failure), kind_(kind) {}

    engine::Sequence Play(engine::Ref<engine::GameObject> other) override;

private:
    Pour_Kind kind_;
};

// The pan of sauce poured into the bowl, with the sound of the sauce filling it.
class Sauce_Add_Pan_Call : public Sauce_Pour_Receiver {
public:
    Sauce_Add_Pan_Call() : Sauce_Pour_Receiver({.filling_sound = true}) {}
};

// The bowl of sauce poured over the pasta: no filling sound, and the sauce shows on the pasta
// as it starts to spread. The bowl keeps its own drag, but untouchable and shrunk to nothing.
class Sauce_Add_Shape_Coll : public Sauce_Pour_Receiver {
public:
    Sauce_Add_Shape_Coll() : Sauce_Pour_Receiver({.shows_layer = true}) {}
};

}  // namespace game
