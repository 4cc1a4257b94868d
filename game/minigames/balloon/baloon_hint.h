#pragma once

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// Until the first pop, a hand taps on the balloon that has floated up the furthest into view;
// after it the hand is gone for good.
class Baloon_Hint : public engine::Component {
public:
    engine::Ref<engine::GameObject> Hand;

    void fields(engine::FieldList& f) const override { f.add("Hand", Hand); }
    void update() override;
};

}  // namespace game
