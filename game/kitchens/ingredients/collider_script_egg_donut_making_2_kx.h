#pragma once

#include <string>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace game {

// Sits on each egg: dropped on the bowl, the egg is held over it whole, and the crack button's
// hint hand comes up.
class Collider_Script_Egg_Donut_Making_2_KX : public engine::Component {
public:
    // The name the egg must have, and the name of the place it must touch.
    std::string Game_Object, Col_Game_Object;
    engine::Ref<engine::GameObject> Hand, Anim_item, Hand_Egg_Btn;
    engine::Ref<engine::AudioSource> egg_break_s;
    void fields(engine::FieldList& f) const override {
        f.add("Hand", Hand)
            .add("Anim_item", Anim_item)
            .add("Hand_Egg_Btn", Hand_Egg_Btn)
            .add("egg_break_s", egg_break_s);
    }

    void on_trigger_enter(engine::GameObject& other) override;
    engine::Sequence Egg_Drop(engine::Ref<engine::GameObject> other);
};

}  // namespace game
