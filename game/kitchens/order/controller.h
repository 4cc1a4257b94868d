#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"

namespace game {

// The order scene: the telephone rings, the child answers, the pencil writes the customer's
// order on the board picture by picture, and the dish selection comes.
class Order_Generate_Main_KX : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    static engine::Slot<engine::Ref<Order_Generate_Main_KX>> _inst;

    Object Donut_Controller, Pencil_item, Board_item, Pen, Pop_All_Item_R, Act_Pop_Up_Bg, Telephone, Sound_Layer;
    // The board's pictures, each written by its own animation.
    std::vector<Object> Animation_Object;
    engine::Ref<engine::AudioSource> Telephone_s, pen_s;
    // Read by nothing.
    std::string Scene_Name;

    void start() override;
    void fields(engine::FieldList& f) const override;

    // The telephone's button.
    void Telephone_Btn_F();
    engine::Sequence Telephone_Btn();
    engine::Sequence Start_Action();

private:
    bool answered_ = false;
};

}  // namespace game
