#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/interaction/scale_and_animate.h"

namespace game {

// Sits on the dough sheet of the noodle machine: when the sheet is carried onto the machine it
// stops following the finger, is fed into the slot behind the machine's front, the lid drops on
// and the start button lights up with its hint and spoken prompt.
class Coll_6_Shape_Full_Dough : public Scale_And_Animate_Receiver {
public:
    // The hint hand on the sheet.
    engine::Ref<engine::GameObject> Hand;

    void fields(engine::FieldList& f) const override;

protected:
    engine::Sequence Play(engine::Ref<engine::GameObject> other) override;
};

}  // namespace game
