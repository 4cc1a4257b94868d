#pragma once

#include "engine/object.h"
#include "engine/slot.h"

namespace game {

// Hears the end of a shaping animation: the first piece shaped brings the second onto the tray;
// once both are shaped, fusilli bring the Next button and penne make way for the dough strips.
class Glaze_Donut_3_Complete_Anim_KX : public engine::Component {
public:
    // Shaping animations completed in this scene; set to 0 whenever one of these starts.
    static engine::Slot<int> count;

    void start() override;
    const engine::Operations* operations() const override;

    // The end of the shaping animation.
    void Complete_Anim();
    // The end of shape 5's first shaping animation.
    void Complete_Anim_For_Shape_5();
};

}  // namespace game
