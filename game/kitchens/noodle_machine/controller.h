#pragma once

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"

namespace game {

// Step controller of "4c_Pasta_making_Shape6", the noodle machine. The child carries the dough
// sheet into the machine's feed slot (Coll_6_Shape_Full_Dough feeds it in and lights the start
// button), presses the start button, and the noodles come out under the machine onto the plate;
// the Next button follows.
class Six_Shape_Making_Pasta : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    static engine::Slot<engine::Ref<Six_Shape_Making_Pasta>> _inst;

    // The start button: its Press_Hold_Button (off until the sheet is in), box collider and
    // "on" picture; and the "off" picture.
    Object Machine_on_btn, Machine_off_btn;
    // The dough sheet (Drag_6_Shape_Making and Coll_6_Shape_Full_Dough).
    Object Full_Dough;
    Object Machine_Cap;
    Object Machine_Btn_Hand;
    // The noodles grow and slide out from under the machine's mouthpiece.
    Object Sprite_Mask, All_Nodle;
    // The noodle heap that grows on the plate.
    Object Noodle_01_In_Plate;
    // Kept for the scene; nothing reads them.
    Object Noodle_1_In_Plate, Noodle_2_In_Plate;
    Object Next_Btn;
    engine::Ref<engine::AudioSource> VO_Press_Btn, Machine_Sound;

    void start() override;
    void fields(engine::FieldList& f) const override;
    const engine::Operations* operations() const override;

    // The start button: the machine takes the sheet in and the noodles come out.
    engine::Sequence Machine_Btn_On();
    void Machine_Btn_On_F();
};

}  // namespace game
