#pragma once

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// The cutter scene's opening bar listener: when the bar is full the mold comes to the side of the
// sheet, the bar goes, and a moment later the mold can be carried, with its hint hand.
class Loading_Complete_Donut_4_Anim_KX : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    Object Loading_Panel, Mold_Drag, Hand;

    void fields(engine::FieldList& f) const override;
    const engine::Operations* operations() const override;

    // The end event of the opening bar's animation.
    void Complete_Anim();
    // Run 0.5 s after Complete_Anim.
    void Add_Drag_Mold();
};

}  // namespace game
