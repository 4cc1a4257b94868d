#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "game/interaction/draggable_item.h"

namespace game {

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
    // The kitchen's own pin ("rolling-pin 1"): a press shows the bar and starts the rolling
    // sound, a release stops the sound. Set by the scene.
    bool Shows_Bar_And_Sound = false;

    void start() override;
    void fields(engine::FieldList& f) const override;

protected:
    void Pressed() override;
    void Moved() override;
    void Released() override;

private:
    void Rolling(bool on);
};

}  // namespace game
