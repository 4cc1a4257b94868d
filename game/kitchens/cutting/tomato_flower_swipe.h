#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "game/kitchens/cutting/swipe_part.h"

namespace game {

// A vegetable part swiped away to lay bare the next one: the swipe makes the next part touchable
// and shows the hint hand again.
class Tomato_Flower_Swipe : public Flower_Swipe_Core {
public:
    // The part whose touch box the swipe arms.
    engine::Ref<engine::GameObject> Next_Item_BoxCollider;

    void fields(engine::FieldList& f) const override;

protected:
    void Swiped() override;
};

}  // namespace game
