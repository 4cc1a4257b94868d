#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"

namespace game {

// An arrow on a cut piece: a tap lifts the piece out of the sheet as a pasta piece that grows to
// its size; the second arrow tapped in the scene brings the Next button.
class Arrow_Btn_Click_Pasta : public engine::Component {
public:
    // The piece as cut in the sheet, and the lifted pasta piece.
    engine::Ref<engine::GameObject> Deactive_Shape, Active_Shape;
    // The lifted piece's scale when it appears, and when it has grown.
    float Scale_1 = 0.5f, Scale_2 = 1;

    // Arrows tapped in this scene; the cutter controller sets it to 0 as the scene starts.
    static engine::Slot<int> Arrow_press;

    void fields(engine::FieldList& f) const override;
    const engine::Operations* operations() const override;

    // The arrow's own button.
    engine::Sequence Arrow_Clic_Btn();
    void Arrow_Clic_Btn_F();
};

}  // namespace game
