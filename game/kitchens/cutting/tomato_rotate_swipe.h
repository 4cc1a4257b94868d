#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/kitchens/cutting/swipe_part.h"

namespace game {

// A vegetable that turns over when touched, ready for the knife: the touch brings the knife and
// its hint. It does not follow the finger, and it can be touched only once.
class Tomato_Rotate_Swipe : public Swipe_Part {
public:
    // The z angle it turns to.
    float Rotate_Z = 0;
    engine::Ref<engine::GameObject> Knife_Indication, Knife_Main;

    void on_pointer_down() override;
    void on_pointer_drag() override;
    void on_pointer_up() override;
    void fields(engine::FieldList& f) const override;

    engine::Sequence Drag_Frame();
};

}  // namespace game
