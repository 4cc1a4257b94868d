#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"

namespace game {

// Step controller of the cutter scene "4a_Pasta_Dough_Shape123" (pasta shapes 1 to 3). The rolled
// sheet shows the places of the chosen shape and the mold takes that shape's picture. The child
// carries the mold onto a place and presses it, carries it to the second place and presses
// again; arrows then come up on the cut pieces, and lifting them out brings the Next button.
class Donut_Making_4_KX : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    static engine::Slot<engine::Ref<Donut_Making_4_KX>> _inst;

    // One sheet layout per pasta shape (entry shape - 1 is shown), one mold picture per shape.
    std::vector<Object> Shape_Active, Change_Mold;
    // The mold: a picture with a press animation and a press button, and at times its drag.
    Object Mold_Drag;
    // Hint hands for carrying the mold and for pressing it.
    Object Hand_Mold_Drag, Hand_Mold_Btn;
    // The uncut sheet, taken away after the second cut.
    Object Full_Dough;
    // The pieces cut by the first and by the second press, their pictures hidden until cut; the
    // second pieces are the second cut's places, touchable once the first cut is made.
    std::vector<Object> Active_Dough_1_Array, Active_Dough_2_Array;
    // The arrows that lift the cut pieces out.
    std::vector<Object> Arrow_1_Array, Arrow_2_Array;
    // Presses of the mold so far.
    int count = 0;
    // The Next button, parked off screen.
    Object Next_Btn;
    // The cutting click.
    engine::Ref<engine::AudioSource> Donut_Click;
    // The opening bar's panel and fill; Loading_Complete_Donut_4_Anim_KX takes the panel away.
    Object Loading_Panel_First, Loading_Front;

    void start() override;
    void fields(engine::FieldList& f) const override;
    const engine::Operations* operations() const override;

    // The mold's press button: pressed and let go.
    engine::Sequence On_Down();
    engine::Sequence On_Up();
    void On_Down_F();
    void On_Up_F();
};

}  // namespace game
