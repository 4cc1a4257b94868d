#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/sequence.h"
#include "engine/slot.h"

namespace game {

class LevelLock;

// Pays `price` out of the balance through the scene's wallet (the balance on screen follows);
// false, with nothing spent, when the balance is short.
bool Spend_Coins(int price);

// The scene's unlock pop-up for level and page locks: its price text and its buy button, which
// always buys for the lock that opened it.
class UnlockLevelWithCoin : public engine::Component {
public:
    static engine::Slot<engine::Ref<UnlockLevelWithCoin>> _inst;

    engine::Ref<engine::GameObject> PopUp;
    engine::Ref<engine::Text> CoinText;
    engine::Ref<engine::GameObject> OkBtn;
    // The lock the pop-up serves now.
    engine::Ref<LevelLock> LevelL;

    void fields(engine::FieldList& f) const override;
    void awake() override;
    // Binds the buy button to `lock`: the old action goes at once, the new one 0.1 s later.
    void SetBtn(engine::Ref<LevelLock> lock);
    void ClosePopUp();

private:
    engine::Sequence Bind_Buy_Button();
};

// A padlock over a level or recipe-page button (its parent). The lock is stored under its own
// object name: 1 open, 0 locked. While locked the parent's button takes no taps; once open the
// padlock goes away for good.
class LevelLock : public engine::Component {
public:
    static engine::Slot<engine::Ref<LevelLock>> _inst;

    int CoinToUnlock = 100;
    // The recipe page (1-based) of a page lock.
    int book_no = 0;
    engine::Ref<engine::GameObject> PopUp;
    engine::Ref<engine::Text> PopUpText;

    void start() override;
    void SetLock();
    void OpenPopUp();
    void OpenPopUp_Book();
    // The pop-up's buy button.
    void OnClick_Lock();
    void ClosePopUp();
    const engine::Operations* operations() const override;
};

// An item that opens for coins or after a number of rewarded videos. Its own button opens the
// unlock pop-up while locked, and does the item's own thing once open: what the scene wired on
// the button, or the scene change of a LoadSceneCoin on the button's object.
class LockedItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> Button;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> AnimationObj;
    // Its second child holds the two texts (children 1 and 2), its third child pops in.
    engine::Ref<engine::GameObject> PopUp;
    int TottalVideoTime = 3;
    bool WatchVideoPopBtn = false;
    engine::Ref<engine::GameObject> WatchVideoButton;
    int TotalCoinForUnlock = 0;

    void fields(engine::FieldList& f) const override;
    void start() override;
    void OpenWatchVideoPopUp();
    void OnClickUnlockSceneByCoin();
    // One rewarded video watched for this item.
    void VideoWatched();
    void ClosePopUp();
    // Open for good (its key is 1).
    bool open() const;
    const engine::Operations* operations() const override;

private:
    void ItemLock();
    void ItemUnlock();
    void SetStatusForWatchVideo();
    void CheckStatusForCoin();
    void set_texts(const std::string& first, const std::string& second);
    int videos_left() const;

    // The taps the scene wired on the item's button, held back while it is locked.
    std::vector<std::function<void()>> own_action_;
};

// The watch-video pop-up's buttons.
class WatchVideoBtn : public engine::Component {
public:
    void OpenWatchVideoPopUp();
    void CloseWatchVideoPopUp();
    // The success action of its rewarded video.
    void OnClickWatchVideoFor20Coin();
    const engine::Operations* operations() const override;
};

}  // namespace game
