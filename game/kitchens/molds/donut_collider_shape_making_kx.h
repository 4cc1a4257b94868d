#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace game {

// A place on the sheet where the mold cuts: when the mold is carried onto it, the mold stops
// following the finger, settles over the place and its knob can be pressed.
class Donut_Collider_Shape_Making_KX : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    // This place's own name, and the mold's.
    std::string Game_Object, Col_Game_Object;
    // Where the mold settles (local position, z 0).
    float Pose_X = 0, Pose_y = 0;
    // The hand that showed the way here, and the hand on the mold's knob.
    Object Hand, Hand_Mold_Btn;
    // Kept for the scene; nothing reads them.
    Object Next_Item, Full_Dough, Next_Btn;

    void on_trigger_enter(engine::GameObject& other) override;
    void fields(engine::FieldList& f) const override;

    engine::Sequence Place_Mold(engine::Ref<engine::GameObject> mold);
};

}  // namespace game
