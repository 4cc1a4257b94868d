// The ad layer as the game and a parent meet it: the house network's rewarded videos and
// interstitials, what a caller hears back, the consent, the rating prompt, the reminders and
// the parental gate. Headless, on simulated time, with fake device services.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "ads/loopback.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "game/ads/ad_layer.h"
#include "game/ads/ad_layer_scene.h"
#include "game/ads/consent.h"
#include "game/ads/extras.h"
#include "game/ads/house_ads.h"
#include "game/ads/reminders.h"
#include "game/core/rewarded.h"
#include "game/ads/test_panel.h"
#include "game/autoplay/player.h"
#include "game/core/coin_handler.h"
#include "game/core/game_manager.h"
#include "game/core/scene_parts.h"
#include "game/core/settings.h"
#include "game/core/parent_settings.h"
#include "game/menus/main_menu/privacy_panel_ownn.h"
#include "game/core/parental_gate.h"
#include "game/serving/level_complete/popups.h"
#include "menus/menu_fixture.h"
#include "platform/desktop/desktop_platform.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Records the outcome messages a watch-video button hears.
class Outcomes : public engine::Component {
public:
    std::vector<std::string> heard;
    void VideoWatches() { heard.emplace_back("VideoWatches"); }
    void RewardedVideoFailed() { heard.emplace_back("RewardedVideoFailed"); }
    const engine::Operations* operations() const override {
        static const engine::Operations ops = engine::operations_of<Outcomes>(
            {{"VideoWatches", &Outcomes::VideoWatches}, {"RewardedVideoFailed", &Outcomes::RewardedVideoFailed}});
        return &ops;
    }
};

class Ads : public menu_test::GameTest {
protected:
    // The splash's ad layer, started and ready; then a scene of coins with a watch-video button.
    void start_the_layer() {
        load(game::scene::Splash);
        advance(1.2);
        ASSERT_TRUE(layer().ready());
    }
    game::AssignAdIds_WJ& layer() { return game::AssignAdIds_WJ::instance.get(); }
    game::HouseAds& house() { return *layer().network; }
    // A scene with the coin wallet and one watch-video button of the coin kind.
    Ref<game::RewardVideoAdCaller_WJ> coin_button() {
        world.scenes().add("Coins", [](engine::World& w) {
            game::scenes::common::camera(w);
            game::scenes::level_complete::add_coin_wallet(w);
            Ref<GameObject> button = w.create("Watch_Btn");
            button->add_component<game::RewardVideoAdCaller_WJ>()->RewardInteger = 1;
            button->add_component<Outcomes>();
        });
        load("Coins");
        return any_named("Watch_Btn")->component<game::RewardVideoAdCaller_WJ>();
    }
    std::vector<std::string>& heard() { return any_named("Watch_Btn")->component<Outcomes>()->heard; }
    bool shown(std::string_view name) { return static_cast<bool>(find(name)); }
    void tap(std::string_view name) { player.tap(name); }
    // A grown-up's answer to the gate asking now.
    void pass_gate() {
        ASSERT_TRUE(shown("Parental_Gate"));
        for (int digit : std::vector<int>(game::ParentalGate::instance->answer())) tap("Gate_Key_" + std::to_string(digit));
    }

    game::Player player{world};
};

// --- rewarded videos ---

TEST_F(Ads, AVideoWatchedToItsEndPaysFiftyCoinsAndIsNoFailure) {
    start_the_layer();
    auto button = coin_button();
    int before = world.prefs().get_int("TotalCoin");
    button->CallRewardedVideo();
    frames(2);
    ASSERT_TRUE(shown("House_Rewarded"));
    // Closable at any time, with a bar that fills over the clip.
    EXPECT_TRUE(shown("House_Rewarded_Close"));
    advance(game::HouseAds::kRewardedSeconds / 2);
    EXPECT_NEAR(house().Rewarded_Bar->fill_amount, 0.5f, 0.02f);
    advance(game::HouseAds::kRewardedSeconds / 2 + game::HouseAds::kRewardedDoneSeconds + 0.1);
    EXPECT_FALSE(shown("House_Rewarded"));
    EXPECT_EQ(world.prefs().get_int("TotalCoin"), before + 50);
    // The close that follows an earned reward is not reported as a failure.
    EXPECT_EQ(heard(), std::vector<std::string>{"VideoWatches"});
}

TEST_F(Ads, AVideoClosedEarlyEarnsNothing) {
    start_the_layer();
    auto button = coin_button();
    int before = world.prefs().get_int("TotalCoin");
    button->CallRewardedVideo();
    frames(2);
    advance(3);
    tap("House_Rewarded_Close");
    frames(2);
    EXPECT_FALSE(shown("House_Rewarded"));
    EXPECT_EQ(world.prefs().get_int("TotalCoin"), before);
    EXPECT_EQ(heard(), std::vector<std::string>{"RewardedVideoFailed"});
    // The next video is there for the next tap.
    EXPECT_TRUE(house().is_loaded(game::AdKind::Rewarded));
}

// "Well done!" closed by hand and the next video asked for at once: the first clip's delayed
// close must leave the new one playing to its own end.
TEST_F(Ads, ClosingWellDoneAndWatchingAgainAtOnceKeepsTheNewVideo) {
    start_the_layer();
    auto button = coin_button();
    int before = world.prefs().get_int("TotalCoin");
    button->CallRewardedVideo();
    frames(2);
    advance(game::HouseAds::kRewardedSeconds + 0.1);
    ASSERT_TRUE(house().Rewarded_Done->active_self());
    tap("House_Rewarded_Close");
    frames(2);
    button->CallRewardedVideo();
    frames(2);
    ASSERT_TRUE(shown("House_Rewarded"));
    advance(game::HouseAds::kRewardedDoneSeconds + 0.5);
    EXPECT_TRUE(shown("House_Rewarded"));
    advance(game::HouseAds::kRewardedSeconds);
    EXPECT_EQ(world.prefs().get_int("TotalCoin"), before + 100);
    EXPECT_EQ(heard(), (std::vector<std::string>{"VideoWatches", "VideoWatches"}));
}

// The house network's videos and cards are on the device: with no network at all (from the
// start, so the network starts offline too) they play, pay and ask no connectivity question.
TEST_F(Ads, WithoutANetworkTheHouseVideosAndCardsStillPlay) {
    services.reachable = false;
    world.prefs().set_int("PrivacyPolicy", 1);
    world.prefs().set_int("AppOpenAd", 1);
    start_the_layer();
    auto button = coin_button();
    int before = world.prefs().get_int("TotalCoin");
    button->CallRewardedVideo();
    frames(2);
    ASSERT_TRUE(shown("House_Rewarded"));
    advance(game::HouseAds::kRewardedSeconds + game::HouseAds::kRewardedDoneSeconds + 0.2);
    EXPECT_EQ(world.prefs().get_int("TotalCoin"), before + 50);
    EXPECT_EQ(heard(), std::vector<std::string>{"VideoWatches"});
    EXPECT_TRUE(services.toasts.empty());
    EXPECT_TRUE(services.pinged.empty());
}

// The house network's cards are on the device: whatever the connectivity check would say
// (no address set, as shipped, or a slow answer), the loaded card shows and nobody is pinged.
TEST_F(Ads, TheHouseCardsShowWithoutAConnectivityCheck) {
    services.ping_ms = 200;
    world.prefs().set_int("PrivacyPolicy", 1);
    world.prefs().set_int("AppOpenAd", 1);
    start_the_layer();
    load(game::scene::Main_Menu);
    advance(2.5);
    if (shown("House_AppOpen_Close")) tap("House_AppOpen_Close");
    game::request_interstitial(game::Adspref::GameEnd);
    frames(2);
    EXPECT_TRUE(shown("House_Interstitial"));
    // Its close button comes after a short wait.
    EXPECT_FALSE(shown("House_Interstitial_Close"));
    advance(game::HouseAds::kInterstitialCloseAfter);
    tap("House_Interstitial_Close");
    frames(2);
    EXPECT_FALSE(shown("House_Interstitial"));
    EXPECT_TRUE(services.pinged.empty());
}

TEST_F(Ads, TheBookRewardOnAPageBeyondTheSeventhChangesNoScene) {
    start_the_layer();
    auto button = coin_button();
    button->RewardInteger = 2;
    game::GameManager::Instance().book_Ref = 7;
    button->VideoWatches();
    frames(2);
    EXPECT_EQ(world.scenes().active_name(), "Coins");
    game::GameManager::Instance().book_Ref = 6;
    button->VideoWatches();
    frames(2);
    EXPECT_EQ(world.scenes().active_name(), game::scene::Pasta_Selection);
}

// --- consent, first start, promotions off ---

TEST_F(Ads, NoFullScreenPromotionOnAFirstStartBeforeConsentOrWhenTheParentsSayNo) {
    start_the_layer();
    frames(60);
    // A first start: the consent panel, and no app-open ad and no interstitial.
    load(game::scene::Main_Menu);
    EXPECT_TRUE(shown("Privacy_Panel"));
    game::request_interstitial(game::Adspref::GameEnd);
    advance(2);
    EXPECT_FALSE(shown("House_AppOpen"));
    EXPECT_FALSE(shown("House_Interstitial"));
    EXPECT_EQ(world.prefs().get_int("AppOpenAd"), 0);
    tap("Accept_Btn");
    pass_gate();
    EXPECT_EQ(world.prefs().get_int("PrivacyPolicy"), 1);
    // Accepted, but still this start: nothing yet.
    game::request_interstitial(game::Adspref::GameEnd);
    advance(2);
    EXPECT_FALSE(shown("House_Interstitial"));

    // The next visit finds the consent and allows the app-open ad once.
    load(game::scene::Main_Menu);
    EXPECT_EQ(world.prefs().get_int("AppOpenAd"), 1);
    advance(0.5);
    EXPECT_TRUE(shown("House_AppOpen"));
    advance(1.1);
    tap("House_AppOpen_Close");

    // The parents switch the promotions off: no banner, no interstitial.
    world.prefs().set_int(game::parent_pref::HousePromotions, 0);
    game::request_show_banner();
    game::request_interstitial(game::Adspref::GameEnd);
    advance(2);
    EXPECT_FALSE(shown("House_Interstitial"));
    EXPECT_FALSE(shown("House_Banner"));
}

// "Hello, grown-ups!": Accept is a grown-up's answer and waits for the gate (a wrong key leaves
// the panel up and nothing accepted); "No, thanks" and the close need no gate, open the menu
// and leave every promotion off.
TEST_F(Ads, AcceptingTheConsentNeedsTheGateWhileDecliningOrClosingKeepsPromotionsOff) {
    start_the_layer();
    load(game::scene::Main_Menu);
    tap("Accept_Btn");
    ASSERT_TRUE(shown("Parental_Gate"));
    EXPECT_EQ(world.prefs().get_int("PrivacyPolicy"), 0);
    int wrong = 0;
    while (wrong == game::ParentalGate::instance->answer()[0]) ++wrong;
    tap("Gate_Key_" + std::to_string(wrong));
    EXPECT_TRUE(shown("Privacy_Panel"));
    EXPECT_FALSE(shown("Play_Btn"));
    EXPECT_EQ(world.prefs().get_int("PrivacyPolicy"), 0);

    struct Case {
        const char* button;
        int answer;
    };
    for (const Case& c : {Case{"No_Thanks_Btn", 2}, Case{"Privacy_Close", 0}}) {
        SCOPED_TRACE(c.button);
        world.prefs().set_int("PrivacyPolicy", 0);
        game::GameManager::Instance().menu_open = false;
        load(game::scene::Main_Menu);
        tap(c.button);
        EXPECT_FALSE(shown("Parental_Gate"));
        EXPECT_FALSE(shown("Privacy_Panel"));
        EXPECT_TRUE(shown("Play_Btn"));
        EXPECT_EQ(world.prefs().get_int("PrivacyPolicy"), c.answer);
        // The menu's next visit: no welcome card, no banner, no card.
        world.prefs().set_int("AppOpenAd", 1);
        load(game::scene::Main_Menu);
        EXPECT_FALSE(shown("Privacy_Panel"));
        game::request_show_banner();
        game::request_interstitial(game::Adspref::GameEnd);
        advance(2);
        EXPECT_FALSE(shown("House_AppOpen"));
        EXPECT_FALSE(shown("House_Interstitial"));
        EXPECT_FALSE(shown("House_Banner"));
    }
}

// The family caps of the shipped settings: nothing before the main menu, one welcome card a
// start, one interstitial a dish and none within three minutes of the last, never a card over
// another.
TEST_F(Ads, TheFamilyCapsKeepCardsAndBannersRare) {
    world.prefs().set_int("PrivacyPolicy", 1);
    world.prefs().set_int("AppOpenAd", 1);
    start_the_layer();
    game::request_show_banner();
    game::request_interstitial(game::Adspref::GameEnd);
    advance(1);
    EXPECT_FALSE(shown("House_Banner"));
    EXPECT_FALSE(shown("House_Interstitial"));

    load(game::scene::Main_Menu);
    advance(0.5);
    EXPECT_TRUE(shown("House_Banner"));
    ASSERT_TRUE(shown("House_AppOpen"));
    // A card is up: no other goes over it.
    game::request_interstitial(game::Adspref::GameEnd);
    frames(2);
    EXPECT_FALSE(shown("House_Interstitial"));
    advance(game::HouseAds::kAppOpenCloseAfter + 0.1);
    tap("House_AppOpen_Close");
    // The welcome card comes once a start, however often the menu comes back.
    load(game::scene::Main_Menu);
    advance(1);
    EXPECT_FALSE(shown("House_AppOpen"));

    auto close_card = [this] {
        advance(game::HouseAds::kInterstitialCloseAfter + 0.1);
        tap("House_Interstitial_Close");
        frames(2);
    };
    load(game::scene::Pasta_Selection);
    game::request_interstitial(game::Adspref::GameEnd);
    frames(2);
    ASSERT_TRUE(shown("House_Interstitial"));
    close_card();
    game::request_interstitial(game::Adspref::GameEnd);
    frames(2);
    EXPECT_FALSE(shown("House_Interstitial")) << "one a dish";
    load(game::scene::Mode_Selection);
    load(game::scene::Pasta_Selection);
    game::request_interstitial(game::Adspref::GameEnd);
    frames(2);
    EXPECT_FALSE(shown("House_Interstitial")) << "a new dish, but too soon";
    advance(game::settings().seconds_between_interstitials);
    game::request_interstitial(game::Adspref::GameEnd);
    frames(2);
    EXPECT_TRUE(shown("House_Interstitial"));
}

// What the parents switch off stays off: the rating prompt does not come on its third start,
// the watch-video buttons go and a video asked for does not play; coins still come from play.
TEST_F(Ads, TheParentsSwitchOffTheRatingPromptAndTheVideoOffers) {
    std::string path = testing::TempDir() + "ads_switch_" + std::to_string(::getpid()) + ".json";
    std::ofstream(path) << R"({"links": {"rates_us": "https://store.test/rate"}})";
    game::set_settings_path(path);
    world.prefs().set_int("PrivacyPolicy", 1);
    world.prefs().set_int("ratePopupCount", 3);
    world.prefs().set_int(game::parent_pref::RatingPrompt, 0);
    world.prefs().set_int(game::parent_pref::RewardedOffers, 0);
    start_the_layer();
    load(game::scene::Main_Menu);
    EXPECT_FALSE(shown("Rate_Us_PopUp"));

    auto button = coin_button();
    frames(2);
    EXPECT_FALSE(shown("Watch_Btn"));
    button->CallRewardedVideo();
    frames(2);
    EXPECT_FALSE(shown("House_Rewarded"));
    game::set_settings_path(PK_SOURCE_DIR "/assets/settings.json");
    std::remove(path.c_str());
}

// With the promotions off no remote settings and no descriptor are asked for, wherever their
// addresses point.
TEST_F(Ads, PromotionsOffAskForNoRemoteSettingsAndNoDescriptor) {
    ads_test::LoopbackServer server;
    services.web = ads_test::answered_at_once;
    std::string path = testing::TempDir() + "ads_off_" + std::to_string(::getpid()) + ".json";
    std::ofstream(path) << R"({"addresses": {"remote_config": ")" << server.url("/remote.json")
                        << R"(", "cross_promotion": ")" << server.url("/promo.json") << R"("}})";
    game::set_settings_path(path);
    world.prefs().set_int(game::parent_pref::HousePromotions, 0);
    load(game::scene::Splash);
    advance(3.5);
    world.prefs().set_int("PrivacyPolicy", 1);
    load(game::scene::Main_Menu);
    advance(1);
    EXPECT_TRUE(services.fetched.empty());
    game::set_settings_path(PK_SOURCE_DIR "/assets/settings.json");
    std::remove(path.c_str());
}

TEST_F(Ads, TheRatingPromptComesOnTheThirdStartAndNeverAfterRating) {
    std::string path = testing::TempDir() + "ads_links_" + std::to_string(::getpid()) + ".json";
    std::ofstream(path) << R"({"links": {"rates_us": "https://store.test/rate"}})";
    game::set_settings_path(path);
    world.prefs().set_int("PrivacyPolicy", 1);
    std::vector<bool> prompts;
    for (int start = 1; start <= 4; ++start) {
        game::PopupHandler_WJ::counted_this_run = false;
        load(game::scene::Main_Menu);
        prompts.push_back(shown("Rate_Us_PopUp"));
        if (start == 3) {
            tap("Rate_Us_Yes");
            // The store page waits for a grown-up; a wrong key opens nothing and rates nothing.
            ASSERT_TRUE(shown("Parental_Gate"));
            int wrong = 0;
            while (wrong == game::ParentalGate::instance->answer()[0]) ++wrong;
            tap("Gate_Key_" + std::to_string(wrong));
            EXPECT_FALSE(shown("Parental_Gate"));
            EXPECT_EQ(world.prefs().get_int("AppRate"), 0);
            world.prefs().set_int("AppRate", 1);
            world.prefs().set_int("ratePopupCount", 5);
        }
    }
    EXPECT_EQ(prompts, (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(services.opened_urls.empty());
    game::set_settings_path(PK_SOURCE_DIR "/assets/settings.json");
    std::remove(path.c_str());
}

TEST_F(Ads, RemindersAreScheduledAtTheFirstLossOfFocusOnlyAndShownWhenDue) {
    world.prefs().set_int("PrivacyPolicy", 1);
    start_the_layer();
    load(game::scene::Main_Menu);
    for (int pause = 0; pause < 2; ++pause) {
        world.input().has_focus = false;
        frames(2);
        world.input().has_focus = true;
        frames(2);
    }
    EXPECT_EQ(world.prefs().get_int("NotificationSent"), 1);
    EXPECT_EQ(game::ReminderService::instance->waiting(), 2u);
    // A day later the first one is due and goes to the desktop's notifications.
    services.clock += 24 * 3600;
    advance(1.1);
    ASSERT_EQ(services.notifications.size(), 1u);
    EXPECT_EQ(services.notifications[0].title, "Pasta time!");
    EXPECT_EQ(game::ReminderService::instance->waiting(), 1u);
}

// --- sharing a picture, and the developer's panel ---

TEST_F(Ads, SharingAPictureWaitsForAGrownUpAndSaysWhereItWent) {
    world.scenes().add("Share", [](engine::World& w) {
        game::scenes::common::camera(w);
        w.create("Share_Btn")->add_component<game::ShareScreenScript_WJ>();
        game::scenes::add_parental_gate(w);
    });
    services.pictures_folder = "/home/parent/Pictures/";
    load("Share");
    auto& share = *any_named("Share_Btn")->component<game::ShareScreenScript_WJ>();
    auto& gate = game::ParentalGate::instance.get();
    share.ShareScreenShot();
    gate.Press_Key(gate.answer()[0] == 0 ? 1 : 0);
    EXPECT_TRUE(services.captures.empty());

    share.ShareScreenShot();
    for (int digit : std::vector<int>(gate.answer())) gate.Press_Key(digit);
    std::string picture = "/home/parent/Pictures/" + game::ShareScreenScript_WJ::picture_name(services.clock) + ".png";
    EXPECT_EQ(services.captures, std::vector<std::string>{picture});
    EXPECT_EQ(services.toasts, std::vector<std::string>{"Picture saved in " + picture});
}

TEST_F(Ads, TheAdTestPanelComesOnlyWithItsOption) {
    world.prefs().set_int("PrivacyPolicy", 1);
    load(game::scene::Main_Menu);
    EXPECT_EQ(any_named("Test_Ad_Calls"), nullptr);
    game::set_ad_test_panel(true);
    load(game::scene::Main_Menu);
    ASSERT_NE(any_named("Test_Ad_Calls"), nullptr);
    tap("Test_Score");
    tap("Test_Score");
    EXPECT_EQ(world.prefs().get_int("Score"), 600);
    EXPECT_EQ(any_named("Test_Score_Text")->component<engine::Text>()->text, "600");
    tap("Test_Banner_Show");
    EXPECT_EQ(services.toasts, std::vector<std::string>{"Calling banner "});
}

// --- the remote settings over assets/settings.json, from a loopback server ---

TEST_F(Ads, RemoteSettingsOverrideTheFileAndABrokenBodyKeepsTheOldValues) {
    ads_test::LoopbackServer server;
    services.web = ads_test::answered_at_once;
    std::string path = testing::TempDir() + "ads_remote_" + std::to_string(::getpid()) + ".json";
    std::ofstream(path)
        << R"({"addresses": {"remote_config": ")" << server.url("/remote.json")
        << R"("}, "remote_defaults": {"showAds": true, "OpenAppads": false, "RamAvailability": "true"}})";
    game::set_settings_path(path);
    struct Case {
        const char* what;
        std::string body;
        bool showAds, OpenAppads;
    };
    // Each start reads the file again; a body that is not settings leaves the file's values,
    // and the ad settings kept from the last good refresh stay.
    const std::vector<Case> cases = {
        {"an override", R"({"showAds": false, "OpenAppads": true, "updateCounter": 4, "show_banner": 0, "Show_WJ": 2})",
         false, true},
        {"a broken body", R"({"showAds": false, "updateCounter": 9,)", true, false},
        {"not an object", R"([1, 2, 3])", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.put("/remote.json", c.body);
        load(game::scene::Splash);
        // The refresh comes 3 s after the start; the answer on the frame after it came.
        advance(3.2);
        engine::RemoteConfig& remote = services.remote_config();
        EXPECT_EQ(remote.get_bool("showAds", !c.showAds), c.showAds);
        EXPECT_EQ(remote.get_bool("OpenAppads", !c.OpenAppads), c.OpenAppads);
        EXPECT_EQ(remote.get_string("RamAvailability"), "true");
        EXPECT_EQ(world.prefs().get_int("updateCounter"), 4);
        EXPECT_EQ(world.prefs().get_int("show_banner", 1), 0);
        EXPECT_EQ(world.prefs().get_int("Show_WJ"), 2);
        world.scenes().load(game::scene::Main_Menu);
        frames(2);
        world.destroy(*any_named("AdsManager"));
        frames(2);
    }
    EXPECT_EQ(services.fetched.size(), 3u);
    game::set_settings_path(PK_SOURCE_DIR "/assets/settings.json");
    std::remove(path.c_str());
}

// --- the desktop's connectivity check, on the loopback address only ---

TEST(DesktopServices, TheConnectivityCheckConnectsOnlyToANumericAddress) {
    int server = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    ASSERT_EQ(::listen(server, 1), 0);
    socklen_t length = sizeof at;
    ::getsockname(server, reinterpret_cast<sockaddr*>(&at), &length);
    std::string address = "127.0.0.1:" + std::to_string(ntohs(at.sin_port));

    auto ping = platform::desktop::tcp_ping(address);
    bool done = false;
    for (int i = 0; i < 1000 && !done; ++i) done = ping->is_done();
    EXPECT_TRUE(done);
    EXPECT_GE(ping->time_ms(), 0);
    ::close(server);

    for (const char* refused : {"", "example.invalid:80", "127.0.0.1", "127.0.0.1:x"}) {
        auto p = platform::desktop::tcp_ping(refused);
        EXPECT_TRUE(p->is_done()) << refused;
        EXPECT_EQ(p->time_ms(), -1) << refused;
    }
}

}  // namespace
