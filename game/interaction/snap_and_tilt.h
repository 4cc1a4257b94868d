#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/world.h"
#include "game/interaction/step_controller_link.h"

namespace game {

// One row of a tap table: a tap on the parked item of that name starts the controller's step.
struct Tap_Pour {
    std::string item_name;
    Controller_Step step;
};

// Ends the drag of an item by destroying its draggable component of type D.
template <class D>
void remove_draggable(engine::GameObject& item) {
    engine::destroy(item.component<D>());
}

// Snap and tilt: sits on a carried item (with a tilt component beside it). When the item touches
// the object named Col_Game_Object, it stops following the finger, snaps over the target at
// local (x_pos, y_pos, 0) and waits for a tilt of the device or a tap to pour.
class Snap_And_Tilt_Receiver : public engine::Component {
public:
    // The name this receiver's own object must have, and the name of the object it must touch.
    std::string Game_Object, Col_Game_Object;
    engine::Ref<engine::GameObject> Hand;
    // The tilt hint, shown once the item is parked.
    engine::Ref<engine::GameObject> till_indication;
    // A hand tapping the item, shown as it parks when a tap pours it too (none: no such hand).
    engine::Ref<engine::GameObject> Tap_Hand;
    float x_pos = 0, y_pos = 0;
    // True once parked and waiting for a tap or a tilt; cleared when a tap starts the pour.
    bool down_btn = false;
    // The scene's step controller; found in the scene when not wired.
    engine::Ref<Pour_Step_Controller> Controller;
    void fields(engine::FieldList& f) const override { f.add("Hand", Hand).add("till_indication", till_indication); }

    const std::vector<Tap_Pour>& taps() const { return taps_; }

    void on_trigger_enter(engine::GameObject& other) override;
    void on_pointer_down() override;
    engine::Sequence Snap(engine::Ref<engine::GameObject> other);

protected:
    using Remove_Draggable = void (*)(engine::GameObject&);
    Snap_And_Tilt_Receiver(Remove_Draggable remove, std::vector<Tap_Pour> taps)
        : remove_(remove), taps_(std::move(taps)) {}

private:
    Remove_Draggable remove_;
    std::vector<Tap_Pour> taps_;
};

}  // namespace game
