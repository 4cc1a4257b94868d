#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace game {

// Scale and animate: sits on a carried item (a plate, a spoon). When the item touches the object
// named Col_Game_Object, it checks the names and, if they match, plays the member's sequence
// (Play), which usually starts with a cue and Switch_Off_Item(). Most members wait 0.01 s before
// the check; the sauce pours check at once, so their timeline starts with the touch, and only a
// wrong pair waits 0.01 s before it ends.
class Scale_And_Animate_Receiver : public engine::Component {
public:
    enum class Name_Check { Wait_Then_Check, Check_Then_Wait_On_Failure };

    // The name this receiver's own object must have, and the name of the object it must touch.
    std::string Game_Object, Col_Game_Object;

    void on_trigger_enter(engine::GameObject& other) override;
    engine::Sequence Receive(engine::Ref<engine::GameObject> other);

    // Whether this object and the touching one are the pair named in the fields.
    bool Names_Match(const engine::GameObject& other) const;
    // The item's own box collider off (no more reports, no more presses) and its scale 0 at once.
    void Switch_Off_Item();

protected:
    explicit Scale_And_Animate_Receiver(Name_Check check = Name_Check::Wait_Then_Check) : check_(check) {}
    // The member's sequence after the names matched.
    virtual engine::Sequence Play(engine::Ref<engine::GameObject> other) = 0;

private:
    Name_Check check_;
};

}  // namespace game
