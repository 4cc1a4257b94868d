#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// The shelf game's hint: a pointing hand gliding from the first grocery still waiting in the
// basket to its outline on the shelf, over and over. It sits on the hint's holder next to the
// hint-at-once, which hides the hand while a finger is down; when every grocery is on the
// shelf the holder goes away.
class Shelf_Hint_Path : public engine::Component {
public:
    // The shelf places of the shown layout, left to right; each carries a Placed_Item_Coll.
    std::vector<engine::Ref<engine::GameObject>> Places;
    // The hand that glides (a child of this object).
    engine::Ref<engine::GameObject> Hand;

    void update() override;
    void fields(engine::FieldList& f) const override { f.add("Places", Places).add("Hand", Hand); }

private:
    double t_ = 0;
};

}  // namespace game
