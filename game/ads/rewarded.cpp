/*
 * Plays rewarded videos for buttons and lock overlays, and brings the outcome back to the object
 * that asked. A request passes the parents' switch and a network test, puts its caller in
 * callBackObject, then reaches the player directly or through a confirmation popup. When the
 * player finds no video to show, it answers through deliver, which empties that slot. Lock
 * overlays also keep a count in the preferences, and on_enable reads it to decide whether the item
 * starts locked or open.
 */
#include "game/core/rewarded.h"

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/ads/ad_layer.h"
#include "game/ads/house_ads.h"
#include "game/core/coin_handler.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/core/parent_settings.h"

namespace game {

namespace {

void ad_log(const std::string& line) { engine::log_line("ads: " + line); }

void toast(const std::string& text) { engine::world().services().show_toast(text); }

// Runs the callbacks in list order and skips empty ones. The list is walked by reference, so a
// callback must not add to it or clear it.
void run_all(const std::vector<std::function<void()>>& callbacks) {
    for (const auto& fn : callbacks)
        if (fn) fn();
}

// Null when there is no ad layer or the layer has no network, so callers test the result first.
HouseAds* network() {
    auto* layer = AssignAdIds_WJ::instance.try_get();
    return layer ? layer->network.try_get() : nullptr;
}

void report(const std::string& event) {
    if (auto* layer = AssignAdIds_WJ::instance.try_get()) layer->SendAnalytics(event, "rewarded", "video");
}

}  // namespace

// --- the rewarded videos of the layer ---

engine::Slot<engine::Ref<WatchRewardedVideoAd_WJ>> WatchRewardedVideoAd_WJ::instance;
// One slot serves every button and overlay: a new request replaces a caller that is still waiting,
// and that caller then gets no message.
engine::Slot<engine::Ref<engine::GameObject>> WatchRewardedVideoAd_WJ::callBackObject;

void WatchRewardedVideoAd_WJ::awake() {
    if (!instance) instance = ref<WatchRewardedVideoAd_WJ>();
}

// The slot is emptied before the message goes out. A handler that asks for another video at once
// therefore keeps its new entry, and a second outcome for the same request finds no target and is
// dropped.
void WatchRewardedVideoAd_WJ::deliver(std::string_view message) {
    engine::GameObject* target = callBackObject.try_get();
    if (!target) return;
    callBackObject = engine::Ref<engine::GameObject>{};
    ad_log("rewarded video outcome for '" + target->name + "': " + std::string(message));
    target->send_message(message);
}

void WatchRewardedVideoAd_WJ::CallRewardedAd() {
    auto* layer = AssignAdIds_WJ::instance.try_get();
    if (layer && layer->TestingInEditor) {
        show_video();
        return;
    }
    if (!ad_network_reachable()) {
        ad_log("rewarded video: the device reports no network");
        deliver(kFailed);
        toast("Sorry,No Internet Connection");
        return;
    }
    if (!ad_network_needs_network()) {
        // The house videos are on the device: no check to pass.
        show_video();
        report("rewarded_request");
        return;
    }
    // The check may answer after this object has gone, so the callback holds a Ref and tests it,
    // and looks the layer up afresh instead of keeping the raw pointer.
    engine::Ref<WatchRewardedVideoAd_WJ> self = ref<WatchRewardedVideoAd_WJ>();
    check_connectivity([self](bool passed) {
        if (!self) return;
        auto* layer = AssignAdIds_WJ::instance.try_get();
        // The default is true, so a missing "showAds" value does not count as switched off. With
        // IsForFamily set and "showAds" false, even a passed check leads to show_if_loaded.
        bool family_off =
            layer && layer->IsForFamily && !engine::world().services().remote_config().get_bool("showAds", true);
        if (!passed || family_off)
            self->show_if_loaded();
        else
            self->show_video();
        // Sent after either path, so it counts requests, including those that ended without a
        // video.
        report("rewarded_request");
    });
}

// Unlike show_video, this path does not test the network again and reports neither "ad_show" nor
// "ad_show_failed".
void WatchRewardedVideoAd_WJ::show_if_loaded() {
    HouseAds* ads = network();
    if (ads && ads->is_loaded(AdKind::Rewarded)) {
        ad_log("rewarded video: shown without a passed check");
        ads->show(AdKind::Rewarded);
        return;
    }
    ad_log("rewarded video: none loaded");
    deliver(kFailed);
    toast("Sorry,No Video Available");
}

void WatchRewardedVideoAd_WJ::show_video() {
    // Tested here too because the TestingInEditor path arrives without any test, and the network
    // may have gone while the connectivity check ran.
    if (!ad_network_reachable()) {
        deliver(kFailed);
        toast("Sorry,No Internet Connection");
        return;
    }
    HouseAds* ads = network();
    if (ads && ads->is_loaded(AdKind::Rewarded)) {
        ad_log("rewarded video: shown");
        ads->show(AdKind::Rewarded);
        report("ad_show");
        return;
    }
    ad_log("rewarded video: none loaded");
    report("ad_show_failed");
    deliver(kFailed);
    toast("Sorry,No Video Available");
}

// With the videos switched off by the parents the request ends silently: no callback, no message.
// Without a network the on_no_network callbacks stand in for a message, since the caller is not in
// the slot yet. With showPopup set, popup must be a valid reference, and the caller waits in the
// slot until the popup's ShowRewardedAd or Close.
void request_rewarded_video(engine::GameObject& caller, bool showPopup, const engine::Ref<engine::GameObject>& popup,
                            const std::vector<std::function<void()>>& on_no_network) {
    if (!rewarded_offers_on()) {
        ad_log("watch-video button '" + caller.name + "': the parents switched the videos off");
        return;
    }
    if (!ad_network_reachable()) {
        ad_log("watch-video button '" + caller.name + "': no network");
        toast("No, Network Available");
        run_all(on_no_network);
        return;
    }
    WatchRewardedVideoAd_WJ::callBackObject = caller.ref();
    if (showPopup) {
        popup->set_active(true);
        return;
    }
    // Without a player the caller still gets a failure, so it is not left waiting in the slot.
    if (auto* player = WatchRewardedVideoAd_WJ::instance.try_get())
        player->CallRewardedAd();
    else
        WatchRewardedVideoAd_WJ::deliver(WatchRewardedVideoAd_WJ::kFailed);
}

// --- the watch-video button ---

engine::Slot<std::function<void()>> RewardVideoAdCaller_WJ::book_bar_refill;

// Tested at each update, so a change of the parents' setting removes the button while its scene is
// open. Nothing in this class switches it on again.
void RewardVideoAdCaller_WJ::update() {
    if (!rewarded_offers_on()) game_object().set_active(false);
}

void RewardVideoAdCaller_WJ::CallRewardedVideo() {
    request_rewarded_video(game_object(), showPopup, confirmationPopup, OnWatchVideoFailed);
}

// The scene's own callbacks run first, then the built-in reward chosen by RewardInteger. A value
// without a case gives nothing beyond the callbacks.
void RewardVideoAdCaller_WJ::VideoWatches() {
    run_all(OnWatchVideoSuccess);
    switch (RewardInteger) {
        case kCoins:
            if (auto* wallet = CoinHandler::Instance.try_get())
                wallet->AddSimpleCoin(kCoinReward, "video");
            else
                engine::log_warning("ads: a coin video was watched in a scene without a coin wallet");
            break;
        case kRecipeOnce:
            // The donut pages have no dish selection to go to.
            if (GameManager::Instance().book_Ref <= scene::kLastPastaPage)
                world().scenes().load(scene::Pasta_Selection);
            break;
        case kBookBar:
        case kBookBarToo:
            if (book_bar_refill) book_bar_refill();
            break;
        default:
            break;
    }
    if (showPopup) set_active(confirmationPopup, false);
}

void RewardVideoAdCaller_WJ::RewardedVideoFailed() { run_all(OnWatchVideoFailed); }

const engine::Operations* RewardVideoAdCaller_WJ::operations() const {
    static const engine::Operations ops = engine::operations_of<RewardVideoAdCaller_WJ>({
        {"CallRewardedVideo", &RewardVideoAdCaller_WJ::CallRewardedVideo},
        {"VideoWatches", &RewardVideoAdCaller_WJ::VideoWatches},
        {"RewardedVideoFailed", &RewardVideoAdCaller_WJ::RewardedVideoFailed},
    });
    return &ops;
}

void RewardVideoAdCaller_WJ::fields(engine::FieldList& f) const {
    // The popup is used only when showPopup is set, so a button without one does not list the
    // reference.
    if (showPopup) f.add("confirmationPopup", confirmationPopup);
}

void RewardedVideoConfirmationPopup_WJ::start() { game_object().set_active(false); }

// The asking button was put in the slot when the popup opened, so no caller is passed here. The
// popup stays open; the button's VideoWatches closes it.
void RewardedVideoConfirmationPopup_WJ::ShowRewardedAd() {
    if (auto* player = WatchRewardedVideoAd_WJ::instance.try_get())
        player->CallRewardedAd();
    else
        WatchRewardedVideoAd_WJ::deliver(WatchRewardedVideoAd_WJ::kFailed);
}

void RewardedVideoConfirmationPopup_WJ::Close() {
    // Saying no is no outcome: the button waits for the next tap.
    WatchRewardedVideoAd_WJ::callBackObject = engine::Ref<engine::GameObject>{};
    game_object().set_active(false);
}

const engine::Operations* RewardedVideoConfirmationPopup_WJ::operations() const {
    static const engine::Operations ops = engine::operations_of<RewardedVideoConfirmationPopup_WJ>({
        {"ShowRewardedAd", &RewardedVideoConfirmationPopup_WJ::ShowRewardedAd},
        {"Close", &RewardedVideoConfirmationPopup_WJ::Close},
    });
    return &ops;
}

// --- lock overlays ---

void AdUnlockOverlay::set_item_control(bool on) {
    engine::GameObject* item = game_object().transform().parent();
    if (!item) {
        engine::log_error("ads: lock overlay '" + game_object().name + "' has no item above it");
        return;
    }
    // Only the first control found is switched: an item with both a BoxCollider2D and a Button has
    // just its collider changed.
    if (auto box = item->component<engine::BoxCollider2D>())
        box->set_enabled(on);
    else if (auto box3 = item->component<engine::BoxCollider>())
        box3->set_enabled(on);
    else if (auto button = item->component<engine::Button>())
        button->interactable = on;
}

// The item is found through this overlay's parent, so its control is given back before the overlay
// is destroyed.
void AdUnlockOverlay::unlock() {
    set_item_control(true);
    engine::log_line("Item Unlock: " + game_object().name);
    world().destroy(game_object());
}

// The object's name is the key: overlays with the same name share one count, and renaming an
// overlay loses its stored progress.
int AdUnlockOverlay::stored_count() const { return engine::world().prefs().get_int(game_object().name, 0); }

void AdUnlockOverlay::store_count(int count) { world().prefs().set_int(game_object().name, count); }

void DestroyableRewardedAdCaller_WJ::show_count(int count) {
    if (textToShowCount) textToShowCount->text = std::to_string(count) + "/" + std::to_string(unLockOnVideoCount);
}

void DestroyableRewardedAdCaller_WJ::on_enable() {
    int count = stored_count();
    if (count == 0) {
        set_item_control(false);
        show_count(count);
        return;
    }
    // With unLockOnVideoCount at 3, a stored 2 shows "2/3" and stays locked, while a stored 3
    // unlocks. For the other types any stored count other than 0 is enough.
    if (rewardedVideoType == RewardedVideoType::VideoCountUnlock) {
        show_count(count);
        if (count >= unLockOnVideoCount)
            unlock();
        else
            set_item_control(false);
        return;
    }
    unlock();
}

void DestroyableRewardedAdCaller_WJ::CallRewardedVideo() {
    if (!ad_network_reachable()) {
        toast("No, Network Available");
        return;
    }
    // No callbacks are passed because the network was tested just above; later failures arrive
    // through RewardedVideoFailed.
    request_rewarded_video(game_object(), showPopup, confirmationPopup, {});
}

void DestroyableRewardedAdCaller_WJ::VideoWatches() {
    // The stored 1 is what on_enable later reads as open. A type that stores nothing leaves the
    // count as it was.
    if (rewardedVideoType == RewardedVideoType::PremanentUnlock) store_count(1);
    if (rewardedVideoType == RewardedVideoType::VideoCountUnlock) store_count(stored_count() + 1);
    unlock();
    if (showPopup) set_active(confirmationPopup, false);
}

void DestroyableRewardedAdCaller_WJ::RewardedVideoFailed() { toast("Rewarded Video Ad Failed"); }

const engine::Operations* DestroyableRewardedAdCaller_WJ::operations() const {
    static const engine::Operations ops = engine::operations_of<DestroyableRewardedAdCaller_WJ>({
        {"CallRewardedVideo", &DestroyableRewardedAdCaller_WJ::CallRewardedVideo},
        {"VideoWatches", &DestroyableRewardedAdCaller_WJ::VideoWatches},
        {"RewardedVideoFailed", &DestroyableRewardedAdCaller_WJ::RewardedVideoFailed},
    });
    return &ops;
}

void DestroyableInterstitialAdCaller_WJ::on_enable() {
    if (stored_count() > 0)
        unlock();
    else
        set_item_control(false);
}

void DestroyableInterstitialAdCaller_WJ::CallInterstitial() {
    AssignAdIds_WJ::callBackObjectForInter = game_object().ref();
    request_interstitial(Adspref::Ingame);
}

void DestroyableInterstitialAdCaller_WJ::AdWatched() {
    if (interstitialType == InterstitialAdType::PermanentUnlock) store_count(1);
    // Cleared so that the slot does not go on naming an overlay that unlock is about to destroy.
    AssignAdIds_WJ::callBackObjectForInter = engine::Ref<engine::GameObject>{};
    unlock();
}

const engine::Operations* DestroyableInterstitialAdCaller_WJ::operations() const {
    static const engine::Operations ops = engine::operations_of<DestroyableInterstitialAdCaller_WJ>({
        {"CallInterstitial", &DestroyableInterstitialAdCaller_WJ::CallInterstitial},
        {"AdWatched", &DestroyableInterstitialAdCaller_WJ::AdWatched},
    });
    return &ops;
}

}  // namespace game
