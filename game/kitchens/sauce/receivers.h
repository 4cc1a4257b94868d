#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/interaction/pour_in_place.h"
#include "game/interaction/scale_and_animate.h"
#include "game/kitchens/sauce/controller.h"

namespace game {

// A plate of cut vegetables carried onto the pan: it tips its load in, the vegetables lie in the
// pan, and the next utensil of the scene slides in with its hint.
class Coll_Plate_Sauce_Making : public Scale_And_Animate_Receiver {
public:
    engine::Ref<engine::GameObject> Hand_Plate;
    // The plate tipping over the pan, and what it leaves there.
    engine::Ref<engine::GameObject> Anim_Plate, Active_Ing_In_Pan;
    // What comes next (slides to its local origin) and its hint.
    engine::Ref<engine::GameObject> Next_Item, Next_Indi;

    void fields(engine::FieldList& f) const override {
        f.add("Hand_Plate", Hand_Plate).add("Anim_Plate", Anim_Plate).add("Active_Ing_In_Pan", Active_Ing_In_Pan);
        f.add("Next_Item", Next_Item).add("Next_Indi", Next_Indi);
    }

protected:
    engine::Sequence Play(engine::Ref<engine::GameObject> other) override;
};

// The spoon carried into the pan: it stirs, the sauce forms out of everything in the pan, and
// the Next button slides in.
class Coll_Spoon_Sauce : public Scale_And_Animate_Receiver {
public:
    // The spoon stirring in the pan, and the hand that pointed at the spoon.
    engine::Ref<engine::GameObject> Anim_Spoon, Hand;
    // Everything poured and tipped in, which the sauce takes the place of.
    engine::Ref<engine::GameObject> Item_In_Pan;
    // The sauce forming, then the finished sauce.
    engine::Ref<engine::GameObject> Anim_Souce_in_Pane, Anim_Sauce_2;
    engine::Ref<engine::GameObject> Next_Btn;
    // The sauce scene's controller, whose bubbles the stirring calms.
    engine::Ref<Sacuce_Making_Main> Controller;

    void fields(engine::FieldList& f) const override {
        f.add("Anim_Spoon", Anim_Spoon).add("Hand", Hand).add("Item_In_Pan", Item_In_Pan);
        f.add("Anim_Souce_in_Pane", Anim_Souce_in_Pane).add("Anim_Sauce_2", Anim_Sauce_2).add("Next_Btn", Next_Btn);
        f.add("Controller", Controller);
    }

protected:
    engine::Sequence Play(engine::Ref<engine::GameObject> other) override;
};

// The salt bottle, shaken in place over the pan: no counter and no celebration.
class Salt_Bottle_Coll_Sauce_Make : public Pour_In_Place_Receiver {
public:
    Salt_Bottle_Coll_Sauce_Make() : Pour_In_Place_Receiver({.next_item_seconds = 0.1, .after_next_item_wait = 0.15}) {}
    engine::Ref<Salt_Step_Controller> Controller;

protected:
    void Pour_Started() override;
    void Poured() override;
};

}  // namespace game
