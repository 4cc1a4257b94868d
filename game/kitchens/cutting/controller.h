#pragma once

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// Step controller of the vegetable cutting scene "6_Vegetable_Cutting". The child peels and
// turns an onion and cuts it with nine knife strokes along the marked bars; the onion's things
// slide away and a tomato comes, which is swiped and cut with seven strokes. The knife pictures
// (Knife_Coll_1_Onion) run the stages and, after the last cut, slide the Next button in; this
// controller holds what they reach for.
class Cutting_Scene_Main : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    static engine::Slot<engine::Ref<Cutting_Scene_Main>> _inst;

    // Everything of the first stage (the onion, its bars and knife pictures), and of the second.
    Object Onion_Items, Tomato_Items;
    // The screen-space Next button, parked off screen.
    Object Next_Btn;
    // The knife of the second stage.
    Object Tomato_Knife;
    // The cheer when the scene is done.
    engine::Ref<engine::AudioSource> Celebration_S;

    void start() override;
    void fields(engine::FieldList& f) const override;
};

}  // namespace game
