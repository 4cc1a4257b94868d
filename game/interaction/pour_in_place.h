#pragma once

#include <string>

#include "engine/audio.h"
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

// Bottles of the ingredients scene: they end with the spoken prompt for the next utensil, the
// controller's egg prompt unless the scene sets another.
class Bottle_Coll : public Pour_In_Place_Receiver {
public:
    Bottle_Coll() : Pour_In_Place_Receiver({.next_item_seconds = 0.4, .after_next_item_wait = 0.3}) {}
    engine::Ref<Ingrediants_Step_Controller> Controller;
    // The prompt for what comes next (the oil after the salt, the milk after the oil); when
    // unset, the controller's v_add_egg.
    engine::Ref<engine::AudioSource> Next_Prompt;

protected:
    void Poured() override;
};

// The salt and oil bottles of the boiling scene. Whichever is poured first plays the salt layer;
// the second pour starts the boil: the count of pours decides, not the bottle.
class Salt_Bottle_Coll : public Pour_In_Place_Receiver {
public:
    Salt_Bottle_Coll() : Pour_In_Place_Receiver({.next_item_seconds = 0.1, .after_next_item_wait = 0.15}) {}
    // Pours so far in the scene, shared by both bottles; back to 0 when a bottle wakes with its scene.
    static engine::Slot<int> count;
    // A voice line played after the first pour.
    engine::Ref<engine::AudioSource> V_O;
    engine::Ref<Salt_Step_Controller> Controller;

    void awake() override;

protected:
    void Matched() override;
    void Pour_Started() override;
    void Sound_Stopped() override;
    void Poured() override;

private:
    // Which pour of the scene this bottle's was (1 or 2, 0 before).
    int pour_ = 0;
};

// The salt bottle of the sauce scene: no counter and no celebration.
class Salt_Bottle_Coll_Sauce_Make : public Pour_In_Place_Receiver {
public:
    Salt_Bottle_Coll_Sauce_Make() : Pour_In_Place_Receiver({.next_item_seconds = 0.1, .after_next_item_wait = 0.15}) {}
    engine::Ref<Salt_Step_Controller> Controller;

protected:
    void Pour_Started() override;
    void Poured() override;
};

}  // namespace game
