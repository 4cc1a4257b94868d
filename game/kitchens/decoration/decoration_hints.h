#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "game/interaction/hint_at_once.h"

namespace game {

// The decoration scene's hint hand: it taps the first kind while no row is open, and the first
// decoration in view of the open row, until a decoration has brought the Next button in (which
// then breathes). It comes at once, hides while a finger is down, and is the one hand on the
// screen: the scroll hand makes way for it.
class Decoration_Hints : public engine::Component {
public:
    engine::Ref<engine::GameObject> Hand;
    engine::Ref<engine::GameObject> First_Kind;
    // Each kind's row, with its decoration buttons in their order.
    std::vector<engine::Ref<engine::GameObject>> Rows;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> Row_Buttons;
    engine::Ref<engine::GameObject> Next_Btn;
    engine::Ref<engine::GameObject> Scroll_Hand;

    void fields(engine::FieldList& f) const override {
        f.add("Hand", Hand)
            .add("First_Kind", First_Kind)
            .add("Rows", Rows)
            .add("Next_Btn", Next_Btn)
            .add("Scroll_Hand", Scroll_Hand);
    }
    void start() override;
    void update() override;

private:
    engine::GameObject* Target() const;
    Hint_Timing timing_;
};

}  // namespace game
