#pragma once

#include "engine/object.h"

namespace game {

// The bowl's mixing animations call these at their marked frames: the loose ingredients
// disappear into the mixture, and at the end of each pass the beater goes away and the next
// step comes in (the second jug after the first pass, the Next button after the second).
class Mixture_In_Bowl_Anim_Script : public engine::Component {
public:
    void Deactive_item_In_Bowl();
    void Deactive_Drag_Beater_Machine();
    void Active_Hand_Jug_Water();
    void Deactive_item_2_In_Bowl();
    void Deactive_Drag_2_Beater_Machine();

    const engine::Operations* operations() const override;
    // It has no wired handles of its own: it works on the step controller's objects through _inst.
    void fields(engine::FieldList&) const override {}
};

}  // namespace game
