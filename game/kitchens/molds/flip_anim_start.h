#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace game {

// A press-to-animate button: one press plays its own animation, hides its hint hand and runs a
// progress bar's animation again from the start; then it takes no more presses.
class Flip_Anim_Start : public engine::Component {
public:
    engine::Ref<engine::GameObject> Hand;
    // The progress bar's fill, with its animation.
    engine::Ref<engine::GameObject> Loading_Front;

    void fields(engine::FieldList& f) const override;
    const engine::Operations* operations() const override;

    // Its own button.
    void Start_Anim_F();
    engine::Sequence Start_Anim();
};

}  // namespace game
