#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace game {

// Sits on the butter: dropped on the bowl, it slides in, melts into its animation, and the next
// ingredient comes in with the salt prompt.
class Collider_Script_Butter_Donut_Making_2_KX : public engine::Component {
public:
    // The name the butter must have, and the name of the place it must touch.
    std::string Game_Object, Col_Game_Object;
    engine::Ref<engine::GameObject> Hand, Anim_item, Active_Item, Next_item;
    void fields(engine::FieldList& f) const override {
        f.add("Hand", Hand).add("Anim_item", Anim_item).add("Active_Item", Active_Item).add("Next_item", Next_item);
    }
    // Where the butter settles (local) before it melts.
    float x_pos = 0, y_pos = 0;

    void on_trigger_enter(engine::GameObject& other) override;
    engine::Sequence Butter_Drop(engine::Ref<engine::GameObject> other);
};

}  // namespace game
