#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/slot.h"

namespace game {

// Runs the rewarded videos of a scene and tells the caller how each one ended: the named
// message "VideoWatches" (earned) or "RewardedVideoFailed" to every component of
// `callBackObject`. One video at a time: a new request takes the slot over.
class WatchRewardedVideoAd_WJ : public engine::Component {
public:
    static engine::Slot<engine::Ref<WatchRewardedVideoAd_WJ>> instance;
    static engine::Slot<engine::Ref<engine::GameObject>> callBackObject;
    static constexpr std::string_view kWatched = "VideoWatches";
    static constexpr std::string_view kFailed = "RewardedVideoFailed";

    void awake() override;
    void CallRewardedAd();
    // The outcome of the current video, to its caller. Each video has one outcome: the slot
    // is empty afterwards, so a late report (the close after an earned reward, a failed load
    // in the background) reaches nobody.
    static void deliver(std::string_view message);

private:
    void show_video();
    void show_if_loaded();
};

// Asks for a rewarded video: no network means a toast, otherwise the confirmation pop-up or
// the video itself.
void request_rewarded_video(engine::GameObject& caller, bool showPopup, const engine::Ref<engine::GameObject>& popup,
                            const std::vector<std::function<void()>>& on_no_network);

// The caller component of a watch-video button.
class RewardVideoAdCaller_WJ : public engine::Component {
public:
    // Set by the recipe book's watch button: refills the points bar (reward kinds 3 and 4).
    static engine::Slot<std::function<void()>> book_bar_refill;
    static constexpr int kCoinReward = 50;

    bool showPopup = false;
    engine::Ref<engine::GameObject> confirmationPopup;
    // What a watched video gives (RewardInteger): only the success actions the caller lists,
    // 50 coins, the dish selection of a recipe page up to 7, or the book's points bar refilled.
    static constexpr int kListedOnly = 0, kCoins = 1, kRecipeOnce = 2, kBookBar = 3, kBookBarToo = 4;
    int RewardInteger = kListedOnly;
    std::vector<std::function<void()>> OnWatchVideoSuccess;
    std::vector<std::function<void()>> OnWatchVideoFailed;

    void fields(engine::FieldList& f) const override;
    // With the parents' video offers off, the button is not there.
    void update() override;
    void CallRewardedVideo();
    void VideoWatches();
    void RewardedVideoFailed();
    const engine::Operations* operations() const override;
};

// The "watch a video?" pop-up: its yes asks for the video, its no only closes it. It hides
// itself when the scene starts.
class RewardedVideoConfirmationPopup_WJ : public engine::Component {
public:
    void start() override;
    void ShowRewardedAd();
    void Close();
    const engine::Operations* operations() const override;
};

enum class RewardedVideoType { TempUnlock = 0, PremanentUnlock = 1, VideoCountUnlock = 2 };
enum class InterstitialAdType { TempUnlock = 0, PermanentUnlock = 1 };

// The shared core of the lock overlays: the item is the overlay's parent, and its control is
// the first it has of a 2D box, a 3D box, a button.
class AdUnlockOverlay : public engine::Component {
protected:
    void set_item_control(bool on);
    // Switches the item on and removes the overlay.
    void unlock();
    int stored_count() const;
    void store_count(int count);
};

// A lock overlay that opens its item for rewarded videos.
class DestroyableRewardedAdCaller_WJ : public AdUnlockOverlay {
public:
    RewardedVideoType rewardedVideoType = RewardedVideoType::TempUnlock;
    int unLockOnVideoCount = 1;
    engine::Ref<engine::Text> textToShowCount;
    bool showPopup = false;
    engine::Ref<engine::GameObject> confirmationPopup;

    void on_enable() override;
    void CallRewardedVideo();
    void VideoWatches();
    void RewardedVideoFailed();
    const engine::Operations* operations() const override;

private:
    void show_count(int count);
};

// A lock overlay that opens its item once an interstitial has been seen.
class DestroyableInterstitialAdCaller_WJ : public AdUnlockOverlay {
public:
    InterstitialAdType interstitialType = InterstitialAdType::TempUnlock;

    void on_enable() override;
    void CallInterstitial();
    void AdWatched();
    const engine::Operations* operations() const override;
};

// The same unlock through an interstitial, for items a scene lists rather than overlays.
class InterstitialBasedItemsUnlocking_WJ : public DestroyableInterstitialAdCaller_WJ {};

}  // namespace game
