#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "game/interaction/draggable_item.h"
#include "game/interaction/step_controller_link.h"

namespace game {

// The draggable items shared by several kitchens, one class per kind of utensil (the drags of one
// scene only live in that scene's folder). Each differs from
// the plain pattern (save the start, follow, go back) only by the line that builds its Rules, and
// by a hook where it does more.

// Shape 6 dough sheet: the release tells its listeners before the sheet goes back.
class Drag_6_Shape_Making : public Draggable_Item {
public:
    Drag_6_Shape_Making() : Draggable_Item({.returns = Return::After_Up_Notify}) {}
};

// Molds of the shaping scenes: the plain pattern.
class Drag_Donut_Shape_4_KX : public Draggable_Item {
public:
    Drag_Donut_Shape_4_KX() : Draggable_Item({}) {}
};
class Drag_Glaze_Donut_3_Shape_KX : public Draggable_Item {
public:
    Drag_Glaze_Donut_3_Shape_KX() : Draggable_Item({}) {}
};

// The rolling pin: bounded, and stays where it is let go. It rolls the dough only while it
// actually moves: the dough's animation and wobble and the progress bar run then, and pause when
// the pin is held still or let go.
class Drag_Generic_Rolling_Pin_Donut_KX : public Draggable_Item {
public:
    Drag_Generic_Rolling_Pin_Donut_KX()
        : Draggable_Item(
              {.save = Save::None, .returns = Return::None, .clamp_on_drag = true, .clamp_at_release = true}) {}
    // The dough being rolled (animation and wave effect), and the picture it takes at the first press.
    engine::Ref<engine::GameObject> Dough_1, Dough_Change, Dough_2;
    // The first hint hand, hidden for good at the first press or move.
    engine::Ref<engine::GameObject> Hand_1;
    // Set once the pin has moved.
    bool drag_rolling = false;
    // The progress panel, shown at the first press, and its fill, which advances only while the pin moves.
    engine::Ref<engine::GameObject> Loading_All_Item, Front_Loading;
    // The pin's world position at the previous drag frame.
    engine::Vec3 RotateDrag{};
    // True until the dough picture has been swapped at the first press.
    bool drag_ch_sprite = true;
    // Activating it plays the rolling sound.
    engine::Ref<engine::GameObject> roll_drag_s;

    void start() override;
    void fields(engine::FieldList& f) const override;

protected:
    void Pressed() override;
    void Moved() override;
    void Released() override;

private:
    void Rolling(bool on);
};

// Sideways shaping of the dough piece: it slides along the mold's height only.
class Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX : public Draggable_Item {
public:
    Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX()
        : Draggable_Item({.save = Save::None,
                          .returns = Return::None,
                          .clamp_on_drag = true,
                          .clamp_at_release = true,
                          .horizontal_only = true}) {}
    bool drag_rolling = false;
    engine::Ref<engine::GameObject> Next_Shape;
    // Where the piece was at the previous drag frame.
    engine::Vec3 RotateDrag{};
    bool count_bool = false;
    // The shaping controller's hint on the shape button, hidden while the first piece is shaped.
    engine::Ref<engine::GameObject> Hand_Shape_Btn;

    void start() override;

protected:
    void Pressed() override;
    void Moved() override;
    void Released() override;
};

// A strip of dough swiped away: at its first move it vanishes and shows the next strip.
class Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX : public Draggable_Item {
public:
    Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX() : Draggable_Item({.save = Save::None, .returns = Return::None}) {}
    bool drag_rolling = false;
    engine::Ref<engine::GameObject> Next_Shape;
    engine::Vec3 RotateDrag{};
    // Set once the strip has vanished, so that it counts one stroke only.
    bool count_bool = false;
    // Told the stroke count (1 or 2) after each strip vanished; the shaping controller wires it
    // (the swipe sound, and the shape's next step after the second strip).
    std::function<void(int)> Stroke_Counted;

    void start() override;

protected:
    void Pressed() override;
    void Moved() override;
};

// The fruit-catch basket: bounded, stays where it is let go.
class Drag_Generaic_Fruit_Mini_Game : public Draggable_Item {
public:
    Drag_Generaic_Fruit_Mini_Game()
        : Draggable_Item(
              {.save = Save::None, .returns = Return::None, .clamp_on_drag = true, .clamp_at_release = true}) {}
};

// A plain bounded drag that leaves the item where it is let go.
class Drag_Generic : public Draggable_Item {
public:
    Drag_Generic()
        : Draggable_Item({.save = Save::After_Down_Notify,
                          .returns = Return::None,
                          .clamp_on_drag = true,
                          .clamp_at_release = true}) {}
};

// A plain drag that hides the system pointer while the item is held.
class Drag : public Draggable_Item {
public:
    Drag() : Draggable_Item({.save = Save::None, .returns = Return::None, .hides_cursor = true}) {}
};

}  // namespace game
