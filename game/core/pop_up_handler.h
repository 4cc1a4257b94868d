#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"

namespace game {

// The scene's economy pop-ups: the level-complete coin pop-up on which the big coins fall, and
// the counter pop-up that counts the level's coins up.
class PopUpHandler : public engine::Component {
public:
    static engine::Slot<engine::Ref<PopUpHandler>> Instance;

    // The blocker behind the pop-ups.
    engine::Ref<engine::GameObject> DisableBtnObj;
    engine::Ref<engine::GameObject> LevelComplete_CoinPopUp;
    engine::Ref<engine::GameObject> LevelComplete_CoinCounterPopUp;
    // The counter pop-up's Next, shown when the count-up ends.
    engine::Ref<engine::GameObject> NextBtn;
    // The button that opens the shower (the star pop-up's Next); it takes one press.
    engine::Ref<engine::GameObject> OpenerBtn;

    void fields(engine::FieldList& f) const override;
    void start() override;

    // The coin shower pop-up (the star pop-up's Next).
    void Active_LevelComplete_CoinPopUp();
    // The counter pop-up (when the last big coin is tapped).
    void ActiveLevelComplete_CoinCounterPopUp();
    // Back to the mode selection.
    void LoadNextScene();

    const engine::Operations* operations() const override;

private:
    engine::Sequence Cheer();
};

}  // namespace game
