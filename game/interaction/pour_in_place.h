#pragma once

#include <string>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"
#include "game/interaction/step_controller_link.h"

namespace game {

// Pour in place: sits on a carried bottle. When the bottle touches the object named
// Col_Game_Object it vanishes into its pouring animation, the pouring sound plays, and the next
// utensil slides in with its hint. The draggable component stays; the bottle's collider goes off.
class Pour_In_Place_Receiver : public engine::Component {
public:
    // The name this receiver's own object must have, and the name of the object it must touch.
    std::string Game_Object, Col_Game_Object;
    // The pouring animation, shown when the pour starts.
    engine::Ref<engine::GameObject> Active_Anim;
    // The hint pointing at this bottle; hidden when the pour starts.
    engine::Ref<engine::GameObject> Current_Indication;
    // The next utensil; slides to its local origin after the pour.
    engine::Ref<engine::GameObject> Next_item;
    // The hint for the next utensil; shown at the end.
    engine::Ref<engine::GameObject> Next_Indication;
    // Shown during the pour: its activation plays the pouring sound.
    engine::Ref<engine::GameObject> Sound_S;

    void on_trigger_enter(engine::GameObject& other) override;
    engine::Sequence Pour(engine::Ref<engine::GameObject> other);
    void fields(engine::FieldList& f) const override {
        f.add("Active_Anim", Active_Anim).add("Current_Indication", Current_Indication).add("Next_item", Next_item);
        f.add("Next_Indication", Next_Indication).add("Sound_S", Sound_S);
    }

protected:
    struct Timing {
        double next_item_seconds = 0.4;     // the next utensil's slide
        double after_next_item_wait = 0.3;  // wait after starting that slide
    };
    explicit Pour_In_Place_Receiver(Timing timing) : timing_(timing) {}

    // Member extras: right after the names matched, at the end of the pour's start, after the
    // pouring sound stopped, and after the next hint was shown.
    virtual void Matched() {}
    virtual void Pour_Started() {}
    virtual void Sound_Stopped() {}
    virtual void Poured() {}

private:
    Timing timing_;
};

// The salt layer in a pan (the controller's Salt_Layer_In_Pan): shown and started on the
// trigger ("1st_anim", the salt falls) or, with show false, its animator run on to the trigger
// ("2nd_anim", the salt melts). Nothing without a controller.
void Salt_Layer_Trigger(const engine::Ref<Salt_Step_Controller>& controller, bool show, const char* trigger);

// The scene's step controller of a pour: the wired one, else the scene's; a missing one is
// logged with the item's name.
template <class C>
engine::Ref<C> pour_controller(const engine::Ref<C>& wired, const engine::GameObject& item) {
    auto controller = find_step_controller(wired);
    if (!controller) engine::log_error(item.name + ": no step controller in the scene for the pour");
    return controller;
}

}  // namespace game
