#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// The shelf-stocking warm-up: one of the shelf layouts is picked when the scene starts; the
// places on the shelf do the rest, and the Next button waits off screen until all four
// groceries stand where they belong.
class Shelf_Mini_Game_Main : public engine::Component {
public:
    static engine::Slot<engine::Ref<Shelf_Mini_Game_Main>> _inst;

    // The alternative shelf layouts, all hidden in the scene; one of the first five is shown.
    std::vector<engine::Ref<engine::GameObject>> Array_Active;
    // Screen-space Next button, parked off screen.
    engine::Ref<engine::GameObject> Next_Btn;

    void start() override;
    void fields(engine::FieldList& f) const override { f.add("Array_Active", Array_Active).add("Next_Btn", Next_Btn); }
};

}  // namespace game
