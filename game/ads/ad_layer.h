#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"
#include "game/ads/ads_service.h"
#include "game/core/ad_calls.h"

namespace game {

class HouseAds;
class AdsCaller_WJ;

enum class BannerType { Simple_Banner = 1, Smart_Banner = 2, Adaptive_Banner = 3 };
enum class ShowBannerEnum { hideBanner = 0, showBanner = 1 };
enum class AdsPosition { Top = 0, Bottom = 1 };

// The connectivity check before an ad: a TCP connect to the address of the settings (empty by
// default, and then the check fails at once, as on a dead line), polled every 0.05 s of real
// time for at most `timeOut` seconds. It passes when the connect answered within 119 ms.
class CheckInternetConnectivity_WJ : public engine::Component {
public:
    static engine::Slot<engine::Ref<CheckInternetConnectivity_WJ>> instance;
    static constexpr int kMaxRoundTripMs = 119;

    float timeOut = 1.0f;

    void awake() override;
    // Calls back once, with true only when the check passed. Never blocks.
    void Check(std::function<void(bool)> callback);

private:
    engine::Sequence Run_Check(std::function<void(bool)> callback);
};

// Runs a check on the layer's checker, or fails at once when there is none.
void check_connectivity(std::function<void(bool)> callback);
// Whether the ad network can be reached now: always for a network that lives on the device
// (the house network), else when the device reports a network.
bool ad_network_reachable();
// Whether the layer's network needs the connectivity check before it shows anything.
bool ad_network_needs_network();

// The ad layer itself: kept across scenes from the splash on. It owns the settings of the ad
// network, answers its events, shows and hides the banners, asks for interstitials and
// app-open ads, and logs every decision in one line beginning "ads: ".
class AssignAdIds_WJ : public engine::Component {
public:
    static engine::Slot<engine::Ref<AssignAdIds_WJ>> instance;
    // The object told "AdWatched" when an interstitial closes.
    static engine::Slot<engine::Ref<engine::GameObject>> callBackObjectForInter;
    static constexpr int kLowEndMemoryMb = 2100;

    bool TestingInEditor = false;
    bool IsForFamily = true;
    bool SetLowEndDevices = true;
    engine::Ref<AdsCaller_WJ> adCaller;
    // The ad network (the house network of the game).
    engine::Ref<HouseAds> network;
    // Unit ids per kind; a failed load moves on to the next id of the list.
    std::vector<std::string> bannerIds, interstitialIds, rewardedIds, appOpenIds, bigBannerIds;
    std::string adNetworkId;
    BannerType bannerType = BannerType::Simple_Banner;
    ShowBannerEnum showBanner = ShowBannerEnum::showBanner;
    AdsPosition adsPosition = AdsPosition::Bottom;
    // The outside links, from the settings.
    std::string moreGames, privacypolicy, rates_us, textToShare;

    void fields(engine::FieldList& f) const override;
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    void CallInterstitialAd(Adspref adspref, bool oneToOne);
    void ShowBanner();
    void HideBanner();
    void RequestBanner();
    void ShowMyBanner();
    void DestoryBanner();
    void ShowBigBanner();
    void HideBigBanner();
    // The main menu's app-open ad: waits for one to load and shows it once.
    engine::Sequence ShowAppOpenAdd();
    void SendAnalytics(const std::string& eventName, const std::string& callingFrom, const std::string& anyValue);

    // Whether any house promotion (a banner, a card) may show now: only once a grown-up has
    // accepted (through the gate), while the parents' switch is on, and not before the main
    // menu of this start.
    bool promotions_allowed() const;
    // Whether a full-screen promotion of ours (an interstitial, an app-open ad) may cover the
    // screen: as above, and never on the first start.
    bool full_screen_allowed() const;
    // Whether a card (a promotion, the rating prompt, another game of ours) is on the screen:
    // a second one never goes over it.
    bool a_card_is_up() const;
    // The family caps of the settings on an interstitial and on the welcome card; each logs
    // why it says no.
    bool interstitial_within_caps(const std::string& where) const;
    bool welcome_card_within_caps() const;
    // Shows the loaded interstitial (true) or says there is none (false).
    bool show_loaded_interstitial(bool report);
    // The unit id of a kind in use now.
    std::string unit_id(AdKind kind) const;
    void load(AdKind kind);
    bool ready() const { return ready_; }
    // The flag that lets a return from the background show an app-open ad.
    bool resume_flag() const { return resume_flag_; }

private:
    void on_initialised();
    void on_failed_to_load(AdKind kind, const std::string& error);
    void on_opened(AdKind kind);
    void on_closed(AdKind kind);
    void on_rewarded();
    void rotate_identifier(AdKind kind);
    void clear_resume_flag_for_a_moment();
    void retention_event();
    engine::Sequence Remote_Refresh();
    engine::Sequence Set_Resume_Flag_Later();
    void install_calls();

    bool ready_ = false;
    bool resume_flag_ = false;
    bool had_focus_ = true;
    bool banner_wanted_ = false;
    bool big_banner_wanted_ = false;
    // This start of the game: the main menu reached, the welcome cards shown, and the
    // interstitials of the dish under way and when the last one came (real time).
    bool menu_reached_ = false;
    int welcome_cards_ = 0;
    int dish_interstitials_ = 0;
    bool had_interstitial_ = false;
    double last_interstitial_at_ = 0;
    std::string last_scene_;
    void show_welcome_card();
    void follow_scene();
};

// The interstitial caller of the navigation buttons.
class AdsCaller_WJ : public engine::Component {
public:
    Adspref AdsType = Adspref::Menu;
    bool isSplash = false;

    // `tempOneToOne` is not used.
    void CallingAdsThroughAssignIds(Adspref adspref, bool tempOneToOne);
};

// Starts the ad network once the device can reach a network: 1 s after start, then every 30 s
// until it can. A device short of free memory starts no network at all.
class AdsInitilizer : public engine::Component {
public:
    static constexpr double kFirstTry = 1, kRetry = 30;

    void start() override;
    void CallAdsNow();
    void InitlizeAdNetworks();

private:
    engine::Sequence Start_When_Online();
};

// Starts the analytics once the device can reach a network, checking every 60 s until then;
// events are kept only once it has started.
class AnalyticsStarter_WJ : public engine::Component {
public:
    static engine::Slot<engine::Ref<AnalyticsStarter_WJ>> instance;
    static engine::Slot<bool> collecting;

    void awake() override;
    void start() override;

private:
    engine::Sequence Start_When_Online();
};

// The device's free memory, read once by the ad start-up.
class raminfo : public engine::Component {
public:
    static engine::Slot<std::string> InfoRam;
    static engine::Slot<bool> ADs_Init;
    static constexpr int kMinFreeMb = 300;

    static void MyStart();
};

}  // namespace game
