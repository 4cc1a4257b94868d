#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"

namespace game {

// The mode selection's tiles "Order_Mode_New" and "free_Mode_New" take presses, or not while an
// unlock or coin-shop pop-up is open (skipped where a scene has none).
void Switch_Mode_Tiles(bool on);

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
    // The coin shop, on a canvas of its own, offered when coins are short (its watch-video
    // button earns coins), and the watch-video pop-up. Optional: not every scene has them.
    engine::Ref<engine::GameObject> CoinShopPopUp;
    engine::Ref<engine::GameObject> WatchVideoPopUp;

    void fields(engine::FieldList& f) const override;
    void start() override;

    // The coin shower pop-up (the star pop-up's Next).
    void Active_LevelComplete_CoinPopUp();
    // The counter pop-up (when the last big coin is tapped).
    void ActiveLevelComplete_CoinCounterPopUp();
    void OpenCoinShopPopUp();
    void CloseCoinShopPopUp();
    // Put away without its closing effects (the book-mode padlock's panel replaces it).
    void DisableCoinShopPopUp();
    void OpenWatchVideoPopUP();
    void CloseWatchVideoPopUP();
    // Back to the mode selection.
    void LoadNextScene();

    const engine::Operations* operations() const override;

private:
    engine::Sequence Cheer();
};

}  // namespace game
