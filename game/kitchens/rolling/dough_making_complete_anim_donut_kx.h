#pragma once

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// The rolling bar's listener: at marked points of the bar the dough takes its next, flatter
// picture, and when the bar is full the pin leaves, the dough rests and the Next button comes in.
class Dough_Making_Complete_Anim_Donut_KX : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    // The rolling pin, and the dough it rolls (its animation and wobble stop at the end).
    Object Rolling_Pin, Dough_1;
    // The scene's Next button (the slide moves the rolling controller's own).
    Object Next_Btn;
    // The hint hand shown whenever the pin is let go.
    Object Hand;
    // The dough whose picture changes, and the objects holding its second and third pictures.
    Object Main_Dough, Ch_Dough_Sprite_1, Ch_Dough_Sprite_2;
    // Activating it plays the rolling sound.
    Object drag_roll_s;

    void fields(engine::FieldList& f) const override;
    const engine::Operations* operations() const override;

    // Events of the rolling bar's animation.
    void Change_Dough_Sprite_Function_1();
    void Change_Dough_Sprite_Function_2();
    void Stop_Rolling();
};

}  // namespace game
