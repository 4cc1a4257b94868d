#pragma once

#include <functional>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "game/interaction/draggable_item.h"

namespace game {

// The cutter of the shaping scene: the plain pattern (it goes back where it was pressed unless a
// place takes it). The controller gives it back whenever the cutter may be carried again.
class Drag_Glaze_Donut_3_Shape_KX : public Draggable_Item {
public:
    Drag_Glaze_Donut_3_Shape_KX() : Draggable_Item({}) {}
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
    // The tray's shaping piece ("Active_Dough_1_For_shape"): held, it hides Hand_Shape_Btn and
    // plays its own sound; let go, it shows the hand again. Set by the scene.
    bool Is_Shaping_Piece = false;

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

}  // namespace game
