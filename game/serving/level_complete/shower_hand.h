#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "game/interaction/hint_at_once.h"

namespace game {

// The coin shower's hint hand: it taps a big coin that has landed and waits for its tap, from
// the moment the first one lands, and moves on to the next as each is tapped. Like the other
// hands it hides while a finger is down and comes back a moment after the release.
class Coin_Shower_Hand : public engine::Component {
public:
    engine::Ref<engine::GameObject> Hand;

    void fields(engine::FieldList& f) const override { f.add("Hand", Hand); }
    void on_enable() override;
    void update() override;

private:
    Hint_Timing timing_;
};

}  // namespace game
