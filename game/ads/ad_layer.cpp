/*
 * Decides when house and network promotions may appear, and runs them from loading to closing.
 * AssignAdIds_WJ.start binds the network's events and fills the shared AdCalls table;
 * AdsInitilizer then waits until the network is reachable, checks memory and initialises it, and
 * only from on_initialised on do loads go through. A request from the game passes the consent and
 * cap checks before it reaches the network, and the network's events lead back into the layer,
 * which restores banners, passes on rewards and loads the next card. Preferences hold the consent
 * flags, the banner status and the position in each id list, while the counters and the resume
 * flag live in the layer. AssignAdIds_WJ::instance ties the parts together, so a second copy of
 * the layer has to stay passive.
 */
#include "game/ads/ad_layer.h"

#include <algorithm>
#include <cstdio>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/ads/consent.h"
#include "game/ads/house_ads.h"
#include "game/core/rewarded.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_names.h"
#include "game/core/settings.h"
#include "game/ads/splash_obj.h"
#include "game/core/parent_settings.h"

namespace game {

namespace {

// Every decision of the layer is one line of the log.
void ad_log(const std::string& line) { engine::log_line("ads: " + line); }

// These names go into log lines and analytics events, so a changed string also changes what is
// recorded.
const char* placement_name(Adspref p) {
    switch (p) {
        case Adspref::Menu:
            return "Menu";
        case Adspref::Selection:
            return "Selection";
        case Adspref::GameEnd:
            return "GameEnd";
        case Adspref::GamePause:
            return "GamePause";
        case Adspref::JustStatic:
            return "JustStatic";
        case Adspref::Ingame:
            return "Ingame";
    }
    // Reached only by a value outside the enumerators, which still gets a printable name.
    return "?";
}

// Each kind has a preference that holds its position in its id list: unit_id reads it,
// rotate_identifier moves it on, and a position of 0 means the first id.
std::string_view index_key(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return pref::BannerID;
        case AdKind::Interstitial:
            return pref::InterstitialID;
        case AdKind::Rewarded:
            return pref::RewardedAdID;
        case AdKind::AppOpen:
            return pref::AppopenID;
        case AdKind::BigBanner:
            return pref::BigbannerAdID;
    }
    return pref::BannerID;
}

// The two string keys the remote refresh keeps.
constexpr std::string_view kBannerUnitKey = "BannerAdUnitID";
constexpr std::string_view kNetworkIdKey = "AdNetworkID";
// A downloaded settings override is small; anything bigger is not ours.
constexpr std::size_t kRemoteConfigLimit = 64 * 1024;
constexpr double kRemoteConfigTimeout = 5;
// Real seconds between the end of a card and the moment when regaining focus counts again as a
// return from the background.
constexpr double kResumeDelay = 0.5;
constexpr double kRefreshDelay = 3;

engine::Services& services() { return engine::world().services(); }
bool online() { return services().network_reachable(); }

// An ad call never takes the game down: a fault inside it is logged and dropped.
void guarded_call(const char* what, const std::function<void()>& fn) {
    // The layer may be gone or not yet awake; a fault is then reported without an object.
    auto* layer = AssignAdIds_WJ::instance.try_get();
    engine::world().guarded(layer ? &layer->game_object() : nullptr, what, fn);
}

}  // namespace

// --- connectivity ---

engine::Slot<engine::Ref<CheckInternetConnectivity_WJ>> CheckInternetConnectivity_WJ::instance;

void CheckInternetConnectivity_WJ::awake() {
    // The copy that comes with a second splash goes at once; the first one stays in the slot.
    if (!instance) instance = ref<CheckInternetConnectivity_WJ>();
}

// The callback can run before Check returns, as it does when the device has no network, so a
// caller must have its own state ready first.
void CheckInternetConnectivity_WJ::Check(std::function<void(bool)> callback) {
    if (!online()) {
        ad_log("connectivity check: the device reports no network");
        callback(false);
        return;
    }
    start_sequence(Run_Check(std::move(callback)));
}

// Takes the callback by value because it has to outlive the caller while the sequence waits.
engine::Sequence CheckInternetConnectivity_WJ::Run_Check(std::function<void(bool)> callback) {
    std::unique_ptr<engine::Ping> ping = world().services().start_ping(settings().connectivity_check);
    double elapsed = 0;
    while (!ping->is_done() && elapsed < timeOut) {
        double before = world().real_time();
        co_await engine::wait_realtime(0.05);
        // Adds the time really spent, not the nominal 0.05 s, so slow frames count in full towards
        // timeOut.
        elapsed += world().real_time() - before;
    }
    // -1 stands for no answer in time. It fails the range test below, while a round trip of
    // exactly kMaxRoundTripMs still passes.
    int ms = ping->is_done() ? ping->time_ms() : -1;
    bool passed = ms >= 0 && ms <= kMaxRoundTripMs;
    ad_log(passed ? "connectivity check: passed in " + std::to_string(ms) + " ms"
                  : std::string("connectivity check: failed") +
                        (ms > kMaxRoundTripMs ? " (" + std::to_string(ms) + " ms is too slow)" : ""));
    callback(passed);
}

void check_connectivity(std::function<void(bool)> callback) {
    if (auto* checker = CheckInternetConnectivity_WJ::instance.try_get())
        checker->Check(std::move(callback));
    else
        callback(false);
}

// Without a layer or a network the answer is true, so reachability then depends on the device
// being online.
bool ad_network_needs_network() {
    auto* layer = AssignAdIds_WJ::instance.try_get();
    auto* network = layer ? layer->network.try_get() : nullptr;
    return !network || network->needs_network();
}

bool ad_network_reachable() { return !ad_network_needs_network() || online(); }

// --- the layer ---

engine::Slot<engine::Ref<AssignAdIds_WJ>> AssignAdIds_WJ::instance;
// The object that gets the message "AdWatched" when an interstitial closes; an empty slot means
// nobody is told.
engine::Slot<engine::Ref<engine::GameObject>> AssignAdIds_WJ::callBackObjectForInter;

// The first layer to awake claims the slot. start, update and on_destroy compare the slot with
// this, so a later copy neither binds events nor clears the calls.
void AssignAdIds_WJ::awake() {
    if (instance && instance.raw() != this) {
        // The splash came again: the layer of the first visit stays.
        game_object().set_active(false);
        // The removal itself waits for the end of the frame, which is why the object is made
        // inactive first.
        world().destroy(game_object());
        return;
    }
    instance = ref<AssignAdIds_WJ>();
}

void AssignAdIds_WJ::start() {
    if (instance.raw() != this) return;
    world().services().keep_screen_on(true);
    world().keep_across_loads(game_object());
    engine::Prefs& prefs = world().prefs();
    // Stored values win over those the object came with, and each field is its own fallback.
    // Remote_Refresh writes these preferences, so refreshed settings reach the layer here, at a
    // later start.
    adNetworkId = prefs.get_string(kNetworkIdKey, adNetworkId);
    // The preference holds the enumerator's number, so reordering ShowBannerEnum or BannerType
    // would change the meaning of values already stored.
    showBanner = static_cast<ShowBannerEnum>(prefs.get_int(pref::show_banner, static_cast<int>(showBanner)));
    bannerType = static_cast<BannerType>(prefs.get_int(pref::banner_type, static_cast<int>(bannerType)));
    // Replaces only the first id; the others stay behind it for rotate_identifier to fall back on.
    if (prefs.has_key(kBannerUnitKey) && !bannerIds.empty()) bannerIds.front() = prefs.get_string(kBannerUnitKey);

    moreGames = settings().moreGames;
    privacypolicy = settings().privacypolicy;
    rates_us = rating_page(settings());
    textToShare = settings().textToShare;
    load_remote_defaults(world().services().remote_config());

    // The handlers have to be in place before AdsInitilizer initialises the network, because
    // on_initialised is what opens the way for loading.
    network->events.initialised = [this] { on_initialised(); };
    network->events.loaded = [this](AdKind kind) {
        ad_log(std::string(ad_kind_name(kind)) + " loaded");
        if (kind == AdKind::Banner && banner_wanted_) ShowBanner();
        if (kind == AdKind::BigBanner && big_banner_wanted_) ShowBigBanner();
    };
    network->events.failed_to_load = [this](AdKind kind, const std::string& e) { on_failed_to_load(kind, e); };
    network->events.opened = [this](AdKind kind) { on_opened(kind); };
    network->events.closed = [this](AdKind kind) { on_closed(kind); };
    network->events.rewarded = [this] { on_rewarded(); };
    install_calls();

    int memory = world().services().total_memory_mb();
    // More memory than the limit clears the flag; otherwise it keeps the value it came with. The
    // events and calls are bound by now, so a low-end device skips only the retention event and
    // the refresh.
    if (memory > kLowEndMemoryMb) SetLowEndDevices = false;
    if (SetLowEndDevices) {
        ad_log("a device with " + std::to_string(memory) + " MB: no retention event and no remote refresh");
        return;
    }
    retention_event();
    start_sequence(Remote_Refresh());
}

void AssignAdIds_WJ::on_destroy() {
    // Only the layer in the slot empties the table; a copy being destroyed would otherwise cut the
    // game off from the working layer.
    if (instance.raw() == this) ad_calls() = AdCalls{};
}

// The calls look the layer up each time instead of capturing it, so once the layer is gone they do
// nothing, and banners_enabled answers false.
void AssignAdIds_WJ::install_calls() {
    AdCalls& calls = ad_calls();
    calls.show_interstitial = [](Adspref placement) {
        guarded_call("interstitial", [placement] {
            if (auto* layer = instance.try_get()) layer->CallInterstitialAd(placement, false);
        });
    };
    calls.show_banner = [] {
        guarded_call("show banner", [] {
            if (auto* layer = instance.try_get()) layer->ShowBanner();
        });
    };
    calls.hide_banner = [] {
        guarded_call("hide banner", [] {
            if (auto* layer = instance.try_get()) layer->HideBanner();
        });
    };
    calls.banners_enabled = [] {
        auto* layer = instance.try_get();
        return layer && layer->showBanner == ShowBannerEnum::showBanner && house_promotions_on();
    };
    calls.try_app_open_ad = [] {
        guarded_call("app-open ad", [] {
            if (auto* layer = instance.try_get()) layer->start_sequence(layer->ShowAppOpenAdd());
        });
    };
}

// The base condition for every promotion: the main menu has been reached once (or the settings
// waive that), the privacy consent is stored as 1, and the house promotions are on.
bool AssignAdIds_WJ::promotions_allowed() const {
    engine::Prefs& prefs = engine::world().prefs();
    bool in_time = menu_reached_ || settings().promotions_before_main_menu;
    return in_time && prefs.get_int(pref::PrivacyPolicy) == 1 && house_promotions_on();
}

// Despite its key, the AppOpenAd preference gates interstitials as well as app-open cards, since
// both come through here.
bool AssignAdIds_WJ::full_screen_allowed() const {
    return promotions_allowed() && engine::world().prefs().get_int(pref::AppOpenAd) == 1;
}

// Banners do not count. The cross promotion and the popup prompt do, although the network knows
// nothing of them, so that two cards never stack up.
bool AssignAdIds_WJ::a_card_is_up() const {
    for (AdKind kind : {AdKind::Interstitial, AdKind::AppOpen, AdKind::Rewarded})
        if (network->is_showing(kind)) return true;
    if (auto* promo = ShowCrossPromotion_WJ::instance.try_get())
        if (promo->promo && promo->promo->active_in_hierarchy()) return true;
    return PopupHandler_WJ::prompt_up();
}

// Only tests and logs the reason for a refusal; the counters move in show_loaded_interstitial. The
// where prefix tells the log which placement was refused.
bool AssignAdIds_WJ::interstitial_within_caps(const std::string& where) const {
    const Settings& caps = settings();
    if (a_card_is_up()) {
        ad_log(where + "a card is on the screen already; nothing shown");
        return false;
    }
    // With a cap of 1, the first request sees 0 >= 1 and goes on, the next sees 1 >= 1 and is
    // refused until follow_scene resets the count.
    if (dish_interstitials_ >= caps.interstitials_per_dish) {
        ad_log(where + "this dish had its card; nothing shown");
        return false;
    }
    // had_interstitial_ exempts the first card, which has no earlier one to keep a distance from.
    // With a gap of 60 and a card at second 100, a request at 159 is refused and one at 160
    // passes.
    if (had_interstitial_ && world().real_time() - last_interstitial_at_ < caps.seconds_between_interstitials) {
        ad_log(where + "the last card was too recent; nothing shown");
        return false;
    }
    return true;
}

bool AssignAdIds_WJ::welcome_card_within_caps() const {
    if (welcome_cards_ >= settings().welcome_cards_per_start) {
        ad_log("app-open ad: this start had its welcome card");
        return false;
    }
    if (a_card_is_up()) {
        ad_log("app-open ad: a card is on the screen already");
        return false;
    }
    return true;
}

// Both ways to an app-open card, the return from the background and the main menu, come through
// here and so share one count per start.
void AssignAdIds_WJ::show_welcome_card() {
    ++welcome_cards_;
    network->show(AdKind::AppOpen);
}

// Called every frame but acts only when the scene's name changes, so reloading a scene under the
// same name does not reset the dish count. menu_reached_ stays true once set.
void AssignAdIds_WJ::follow_scene() {
    const std::string& scene = world().scenes().active_name();
    if (scene == last_scene_) return;
    last_scene_ = scene;
    if (scene == scene::Main_Menu) menu_reached_ = true;
    // A dish begins when its shape is chosen.
    if (scene == scene::Pasta_Selection) dish_interstitials_ = 0;
}

std::string AssignAdIds_WJ::unit_id(AdKind kind) const {
    const std::vector<std::string>* ids = nullptr;
    switch (kind) {
        case AdKind::Banner:
            ids = &bannerIds;
            break;
        case AdKind::Interstitial:
            ids = &interstitialIds;
            break;
        case AdKind::Rewarded:
            ids = &rewardedIds;
            break;
        case AdKind::AppOpen:
            ids = &appOpenIds;
            break;
        case AdKind::BigBanner:
            ids = &bigBannerIds;
            break;
    }
    if (ids->empty()) return "";
    // The stored position may lie outside the list, for instance after the list got shorter: with
    // three ids, 5 gives the last one and -1 the first. rotate_identifier relies on this clamp to
    // notice the end of the list.
    int i = std::clamp(engine::world().prefs().get_int(index_key(kind)), 0, static_cast<int>(ids->size()) - 1);
    return (*ids)[static_cast<std::size_t>(i)];
}

void AssignAdIds_WJ::load(AdKind kind) {
    // A load asked for too early is dropped, not queued; on_initialised asks for every kind
    // itself.
    if (!ready_) return;
    network->load(kind, unit_id(kind));
}

void AssignAdIds_WJ::on_initialised() {
    // Has to come before the loads below, because load returns at once while this is false.
    ready_ = true;
    engine::Prefs& prefs = world().prefs();
    // Each start tries the lists from their first id again, wherever the last run's failures had
    // left them.
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen, AdKind::BigBanner})
        prefs.set_int(index_key(kind), 0);
    resume_flag_ = true;
    ad_log("the ad network is ready");
    RequestBanner();
    load(AdKind::AppOpen);
    load(AdKind::BigBanner);
    load(AdKind::Interstitial);
    load(AdKind::Rewarded);
}

void AssignAdIds_WJ::on_failed_to_load(AdKind kind, const std::string& error) {
    ad_log(std::string(ad_kind_name(kind)) + " failed to load: " + error);
    // Passes the failure on as a result, so that whoever waits for the video gets an answer.
    if (kind == AdKind::Rewarded) WatchRewardedVideoAd_WJ::deliver(WatchRewardedVideoAd_WJ::kFailed);
    rotate_identifier(kind);
}

// Moves to the next id and loads it, or stays put when there is none. With ids a and b, the first
// failure moves 0 to 1 and loads b; the second tries 2, which the clamp turns into b again, so the
// position goes back to 1 and the chain of retries ends.
void AssignAdIds_WJ::rotate_identifier(AdKind kind) {
    std::string_view key = index_key(kind);
    int next = world().prefs().get_int(key) + 1;
    std::string before = unit_id(kind);
    world().prefs().set_int(key, next);
    std::string after = unit_id(kind);
    if (after == before || after.empty()) {
        // No id left in the list: stay on the last, ask again only when the game asks.
        world().prefs().set_int(key, next - 1);
        ad_log(std::string("no other ") + ad_kind_name(kind) + " id to try");
        return;
    }
    ad_log(std::string("trying the next ") + ad_kind_name(kind) + " id '" + after + "'");
    load(kind);
}

void AssignAdIds_WJ::on_opened(AdKind kind) {
    // The focus that comes back after the card must not pass for a return from the background, or
    // an app-open card would follow it.
    if (kind == AdKind::Interstitial) resume_flag_ = false;
    if (kind == AdKind::Rewarded) start_sequence(Set_Resume_Flag_Later());
    // BannerStatus is left alone here, so on_closed can tell whether the banner has to come back.
    if (kind == AdKind::AppOpen) network->hide(AdKind::Banner);
    ad_log(std::string(ad_kind_name(kind)) + " opened");
}

void AssignAdIds_WJ::on_closed(AdKind kind) {
    engine::Prefs& prefs = world().prefs();
    switch (kind) {
        case AdKind::Interstitial:
            if (auto* target = callBackObjectForInter.try_get()) target->send_message("AdWatched");
            // The next load starts from the first id again, even if this card came from a later
            // one.
            prefs.set_int(pref::InterstitialID, 0);
            load(AdKind::Interstitial);
            // The remote switch "OpenAppads" makes an app-open card possible at once on the next
            // focus; without it the flag returns only after kResumeDelay.
            if (world().services().remote_config().get_bool("OpenAppads", false))
                resume_flag_ = true;
            else
                start_sequence(Set_Resume_Flag_Later());
            break;
        case AdKind::AppOpen:
            if (prefs.get_int(pref::BannerStatus) == 1) network->show(AdKind::Banner);
            if (prefs.get_int(pref::BigBannerStatus) == 1) network->show(AdKind::BigBanner);
            prefs.set_int(pref::AppopenID, 0);
            load(AdKind::AppOpen);
            break;
        case AdKind::Rewarded:
            // Only a video closed before its end is a failure: a child who earned the reward
            // has been told so and must not hear "failed" about the same video.
            WatchRewardedVideoAd_WJ::deliver(WatchRewardedVideoAd_WJ::kFailed);
            clear_resume_flag_for_a_moment();
            // A video that is already loaded is kept; asking again is needed only when none is
            // left.
            if (!network->is_loaded(AdKind::Rewarded)) load(AdKind::Rewarded);
            break;
        default:
            break;
    }
    ad_log(std::string(ad_kind_name(kind)) + " closed");
}

void AssignAdIds_WJ::on_rewarded() {
    SendAnalytics("ad_reward", "rewarded", "earned");
    WatchRewardedVideoAd_WJ::deliver(WatchRewardedVideoAd_WJ::kWatched);
    // Only resets the position; the next video is requested in on_closed.
    world().prefs().set_int(pref::RewardedAdID, 0);
    clear_resume_flag_for_a_moment();
}

void AssignAdIds_WJ::clear_resume_flag_for_a_moment() {
    resume_flag_ = false;
    start_sequence(Set_Resume_Flag_Later());
}

engine::Sequence AssignAdIds_WJ::Set_Resume_Flag_Later() {
    co_await engine::wait_realtime(kResumeDelay);
    resume_flag_ = true;
}

void AssignAdIds_WJ::update() {
    if (instance.raw() != this) return;
    // Comes first so that menu_reached_ and the dish count fit the current scene before anything
    // below depends on them.
    follow_scene();
    bool focus = world().input().has_focus;
    // True only in the frame in which focus comes back, so one return gives one attempt.
    if (focus && !had_focus_) {
        engine::log_line(std::string("Is From Ad ? :  ") + (resume_flag_ ? "True" : "False"));
        // The cap check stands last because it logs its refusals, which would be noise when no
        // card was possible anyway.
        if (resume_flag_ && full_screen_allowed() && network->is_loaded(AdKind::AppOpen) &&
            welcome_card_within_caps()) {
            ad_log("back from the background: app-open ad");
            show_welcome_card();
        }
    }
    had_focus_ = focus;
    // A banner asked for before it was allowed (on the splash, under the consent panel) comes
    // once it is.
    if (banner_wanted_ && promotions_allowed() && network->is_loaded(AdKind::Banner) &&
        !network->is_showing(AdKind::Banner))
        ShowBanner();
}

// Goes through adCaller, which checks consent, caps and reachability. oneToOne is passed along,
// but the caller does not use it.
void AssignAdIds_WJ::CallInterstitialAd(Adspref adspref, bool oneToOne) {
    adCaller->CallingAdsThroughAssignIds(adspref, oneToOne);
}

// Checks neither consent nor caps; the caller must have done so. The counters move only when a
// card is shown, so a miss uses up nothing, and report affects analytics alone.
bool AssignAdIds_WJ::show_loaded_interstitial(bool report) {
    if (network->is_loaded(AdKind::Interstitial)) {
        network->show(AdKind::Interstitial);
        ++dish_interstitials_;
        had_interstitial_ = true;
        last_interstitial_at_ = world().real_time();
        if (report) SendAnalytics("ad_show", "interstitial", placement_name(adCaller->AdsType));
        return true;
    }
    if (report) SendAnalytics("ad_show_failed", "interstitial", placement_name(adCaller->AdsType));
    ad_log("no interstitial loaded; nothing shown");
    return false;
}

// Safe to repeat: each call shows the banner, requests it or leaves a note for later, depending on
// how far things have come.
void AssignAdIds_WJ::ShowBanner() {
    engine::Prefs& prefs = world().prefs();
    if (!house_promotions_on()) {
        network->destroy(AdKind::Banner);
        prefs.set_int(pref::BannerStatus, 0);
        ad_log("banner: the house promotions are switched off");
        return;
    }
    // Remembers the wish, so that update or the loaded event can call again once consent or the
    // banner itself arrives.
    banner_wanted_ = true;
    if (!promotions_allowed()) {
        // It comes once the main menu is reached and a grown-up has said yes.
        if (network->is_showing(AdKind::Banner)) network->hide(AdKind::Banner);
        return;
    }
    if (!network->is_loaded(AdKind::Banner)) {
        // The loaded event comes back to ShowBanner, which then gets past this test.
        RequestBanner();
        return;
    }
    if (showBanner == ShowBannerEnum::showBanner) {
        network->show(AdKind::Banner);
        prefs.set_int(pref::BannerStatus, 1);
        ad_log("banner shown");
    } else {
        // Also clears banner_wanted_; otherwise update would find a loaded banner that is not
        // showing and call this method every frame.
        DestoryBanner();
    }
}

void AssignAdIds_WJ::ShowMyBanner() { ShowBanner(); }

void AssignAdIds_WJ::HideBanner() {
    // Without this, update or the next loaded event would bring the banner straight back.
    banner_wanted_ = false;
    if (showBanner == ShowBannerEnum::hideBanner)
        network->destroy(AdKind::Banner);
    else
        network->hide(AdKind::Banner);
    world().prefs().set_int(pref::BannerStatus, 0);
    ad_log("banner hidden");
}

void AssignAdIds_WJ::RequestBanner() {
    banner_wanted_ = true;
    load(AdKind::Banner);
}

void AssignAdIds_WJ::DestoryBanner() {
    banner_wanted_ = false;
    network->destroy(AdKind::Banner);
    world().prefs().set_int(pref::BannerStatus, 0);
    ad_log("banner destroyed");
}

// When promotions are not allowed yet, only the wish is kept. update does not retry this kind, so
// it appears with the next loaded event or the next call.
void AssignAdIds_WJ::ShowBigBanner() {
    big_banner_wanted_ = true;
    if (!promotions_allowed()) return;
    if (!network->is_loaded(AdKind::BigBanner)) {
        load(AdKind::BigBanner);
        return;
    }
    network->show(AdKind::BigBanner);
    world().prefs().set_int(pref::BigBannerStatus, 1);
}

void AssignAdIds_WJ::HideBigBanner() {
    big_banner_wanted_ = false;
    network->hide(AdKind::BigBanner);
    world().prefs().set_int(pref::BigBannerStatus, 0);
}

engine::Sequence AssignAdIds_WJ::ShowAppOpenAdd() {
    // Every start of the menu has run first (the privacy check sets the splash flag).
    co_await engine::next_frame();
    if (!SplashObj::AppOpenAD_splash || world().prefs().get_int(pref::AppOpenAd) != 1 || !full_screen_allowed()) {
        ad_log("app-open ad: not allowed now (first start, no consent yet, or promotions off)");
        co_return;
    }
    // Asked before the wait as well, so that no time is spent waiting for a card that could not be
    // shown.
    if (!welcome_card_within_caps()) co_return;
    // Only on this visit of the main menu: a child who has moved on is not covered later.
    std::string menu = world().scenes().active_name();
    // Has no time limit of its own: it ends when the card is loaded or the player leaves this
    // scene.
    while (!network->is_loaded(AdKind::AppOpen)) {
        co_await engine::wait_realtime(0.1);
        if (world().scenes().active_name() != menu) co_return;
    }
    // The wait may have let another card come first.
    if (!welcome_card_within_caps()) co_return;
    ad_log("app-open ad shown at the main menu");
    show_welcome_card();
    // Cleared only after the card was shown, so an attempt that ended early leaves the chance for
    // the next visit to the menu.
    SplashObj::AppOpenAD_splash = false;
}

void AssignAdIds_WJ::SendAnalytics(const std::string& eventName, const std::string& callingFrom,
                                   const std::string& anyValue) {
    // Events sent before collecting is on are dropped, not kept for later.
    if (!AnalyticsStarter_WJ::collecting) return;
    world().services().analytics(eventName, callingFrom, anyValue);
}

void AssignAdIds_WJ::retention_event() {
    engine::Prefs& prefs = world().prefs();
    std::int64_t now = world().services().now_unix_seconds();
    // Written on the first run only, and read back below, so that run reports 0.0000 days.
    if (!prefs.has_key(pref::StartDate)) prefs.set_string(pref::StartDate, std::to_string(now));
    std::int64_t first = now;
    try {
        // std::stoll throws on text without a leading number and on values out of range; first
        // then keeps the value of now, and the stored text stays as it is.
        first = std::stoll(prefs.get_string(pref::StartDate));
    } catch (const std::exception&) {
        engine::log_warning("ads: the first-start date is not a number; counting from now");
    }
    char days[32];
    // Seconds become days with four decimals: 129600 gives 1.5000. A clock set back to before the
    // first start counts as 0, not as a negative age.
    std::snprintf(days, sizeof days, "%.4f", static_cast<double>(std::max<std::int64_t>(0, now - first)) / 86400.0);
    SendAnalytics("Self Retention", "AssignAdIds", days);
}

engine::Sequence AssignAdIds_WJ::Remote_Refresh() {
    co_await engine::wait_realtime(kRefreshDelay);
    engine::RemoteConfig& remote = world().services().remote_config();
    const std::string& url = settings().remote_config_url;
    // The remote settings are the promotions' settings: with the parents' switch off they are
    // not asked for.
    if (!url.empty() && !house_promotions_on()) ad_log("remote settings: the house promotions are off; not fetched");
    if (!url.empty() && house_promotions_on()) {
        engine::HttpOptions options;
        options.timeout_seconds = kRemoteConfigTimeout;
        options.max_bytes = kRemoteConfigLimit;
        // The shared pointer keeps the request alive over the wait, so its response can still be
        // read afterwards.
        std::shared_ptr<engine::HttpRequest> request = world().services().http_get(url, options);
        engine::WaitAwaiter answer = engine::wait_for_answer(request);
        co_await answer;
        if (request->response().ok)
            remote.load_text(request->response().body, url);
        else
            ad_log("remote settings not fetched: " + request->response().error);
    }
    engine::Prefs& prefs = world().prefs();
    // Runs without a fetch too, since the defaults loaded in start can also carry a counter.
    int counter = remote.get_int("updateCounter", 0);
    // Only a higher counter is taken over: with 3 stored, 3 changes nothing and 4 rewrites the
    // settings. Changed remote values therefore need a raised updateCounter to get through.
    if (counter <= prefs.get_int(pref::updateCounter)) co_return;
    prefs.set_int(pref::updateCounter, counter);
    // Keys that are not in the remote settings keep the layer's present value, except Show_WJ,
    // which falls back to 0.
    prefs.set_int(pref::show_banner, remote.get_int("show_banner", static_cast<int>(showBanner)));
    prefs.set_int(pref::banner_type, remote.get_int("banner_type", static_cast<int>(bannerType)));
    prefs.set_int(pref::Show_WJ, remote.get_int("Show_WJ", 0));
    prefs.set_string(kBannerUnitKey, remote.get_string(kBannerUnitKey, bannerIds.empty() ? "" : bannerIds.front()));
    prefs.set_string(kNetworkIdKey, remote.get_string(kNetworkIdKey, adNetworkId));
    ad_log("ad settings refreshed to version " + std::to_string(counter));
}

void AssignAdIds_WJ::fields(engine::FieldList& f) const { f.add("adCaller", adCaller).add("network", network); }

// --- the interstitial caller ---

void AdsCaller_WJ::CallingAdsThroughAssignIds(Adspref adspref, bool) {
    // Kept in a field because show_loaded_interstitial reads the placement for its analytics from
    // here.
    AdsType = adspref;
    std::string where = std::string("interstitial at ") + placement_name(adspref) + ": ";
    if (!ad_network_reachable()) {
        ad_log(where + "the device reports no network; nothing shown");
        return;
    }
    engine::Ref<AssignAdIds_WJ> layer = AssignAdIds_WJ::instance;
    if (!layer->full_screen_allowed()) {
        ad_log(where + "not on a first start, before consent, or with promotions off");
        return;
    }
    if (!layer->interstitial_within_caps(where)) return;
    // Decides only whether the outcome is reported, not whether the card is shown. Outside family
    // mode it is reported in any case; in family mode the remote "showAds" can turn that off.
    bool report = !layer->IsForFamily || engine::world().services().remote_config().get_bool("showAds", true);
    if (!ad_network_needs_network()) {
        // Our own cards are on the device: nothing to check.
        layer->show_loaded_interstitial(report);
        layer->SendAnalytics("ad_request", "interstitial", placement_name(adspref));
        return;
    }
    check_connectivity([layer, where](bool passed) {
        // The check can take several frames, and the layer may be gone by the time the answer
        // comes.
        if (!layer) return;
        if (!passed) {
            ad_log(where + "check failed; showing the loaded one, if any");
            // A card that is already loaded can still be shown after a failed check; it merely
            // goes unreported.
            layer->show_loaded_interstitial(false);
            return;
        }
        // Read again because the remote settings may have changed while the check was running.
        bool report = !layer->IsForFamily || engine::world().services().remote_config().get_bool("showAds", true);
        ad_log(where + "check passed");
        layer->show_loaded_interstitial(report);
        layer->SendAnalytics("ad_request", "interstitial", placement_name(layer->adCaller->AdsType));
    });
}

// --- start-up of the network and of the analytics ---

void AdsInitilizer::start() {
    // Bound in the scene to its start; the layer of a second splash is a copy that goes.
    if (AssignAdIds_WJ::instance.raw() == &game_object().component<AssignAdIds_WJ>().get()) CallAdsNow();
}

void AdsInitilizer::CallAdsNow() {
    // Measures memory before the sequence starts, because InitlizeAdNetworks reads the resulting
    // ADs_Init.
    raminfo::MyStart();
    start_sequence(Start_When_Online());
}

// Retries without a limit until the ad network is reachable. One that needs no connection passes
// right after the first wait.
engine::Sequence AdsInitilizer::Start_When_Online() {
    co_await engine::wait_realtime(kFirstTry);
    while (!ad_network_reachable()) {
        ad_log("no network yet; the ad network waits");
        co_await engine::wait_realtime(kRetry);
    }
    InitlizeAdNetworks();
}

void AdsInitilizer::InitlizeAdNetworks() {
    // The memory check is on unless the remote text is something other than "true", and it then
    // blocks only when raminfo found too little.
    if (world().services().remote_config().get_string("RamAvailability", "true") == "true" && !raminfo::ADs_Init) {
        ad_log("too little free memory: no ad network");
        return;
    }
    auto* layer = AssignAdIds_WJ::instance.try_get();
    if (!layer) return;
    layer->network->initialise(layer->IsForFamily);
}

engine::Slot<engine::Ref<AnalyticsStarter_WJ>> AnalyticsStarter_WJ::instance;
engine::Slot<bool> AnalyticsStarter_WJ::collecting{false};

void AnalyticsStarter_WJ::awake() {
    if (!instance) instance = ref<AnalyticsStarter_WJ>();
}

void AnalyticsStarter_WJ::start() {
    if (instance.raw() == this) start_sequence(Start_When_Online());
}

// The first test comes without a wait, so a connected device starts collecting at once; otherwise
// it is asked again every 60 seconds.
engine::Sequence AnalyticsStarter_WJ::Start_When_Online() {
    while (!world().services().network_reachable()) co_await engine::wait_realtime(60);
    collecting = true;
    ad_log("analytics on (kept on this device only)");
}

// --- memory ---

engine::Slot<std::string> raminfo::InfoRam;
// Starts as true, so a device whose memory cannot be read still gets its ad network.
engine::Slot<bool> raminfo::ADs_Init{true};

void raminfo::MyStart() {
    int mb = engine::world().services().available_memory_mb();
    // A negative figure means no reading, and both InfoRam and ADs_Init keep their earlier values.
    if (mb < 0) {
        engine::log_line("Could not get Memory Info");
        return;
    }
    InfoRam = std::to_string(mb);
    // Exactly kMinFreeMb is still enough.
    ADs_Init = mb >= kMinFreeMb;
}

}  // namespace game
