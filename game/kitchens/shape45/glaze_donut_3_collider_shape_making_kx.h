#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace game {

// A place on the dough sheet where the cutter is put down: when the cutter touches it, the
// cutter stops following the finger, settles on the place and its knob lights up to be pressed.
class Glaze_Donut_3_Collider_Shape_Making_KX : public engine::Component {
public:
    // This place's own name and the cutter's name.
    std::string Game_Object, Col_Game_Object;
    // Where the cutter settles, in its parent's frame.
    float Pose_X = 0, Pose_y = 0;
    // The hint that shows the way to the place, and the one on the cutter's knob.
    engine::Ref<engine::GameObject> Hand, Hand_Mold_Btn;
    // Kept for the scene; nothing reads them.
    engine::Ref<engine::GameObject> Next_Item, Full_Dough, Next_Btn;

    void fields(engine::FieldList& f) const override;
    void on_trigger_enter(engine::GameObject& other) override;
    engine::Sequence Place_Mold(engine::Ref<engine::GameObject> mold);
};

}  // namespace game
