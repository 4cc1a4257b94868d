// The promotions of our other apps, fed by a descriptor and icons that a loopback HTTP server of
// the test serves (127.0.0.1 only): what is cached, what replaces the cache, what is refused, and
// the store buttons behind the parental gate.
#include "game/ads/cross_promo.h"
#include "game/ads/cross_promo_scene.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "ads/loopback.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/sprite_files.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/core/scene_parts.h"
#include "game/core/settings.h"
#include "game/core/parent_settings.h"
#include "game/core/parental_gate.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/headless/headless.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Ref;
using game::SelfCrossPromotionHandler;

// A real PNG of w x h grey pixels, its picture data stored without compression.
std::string tiny_png(std::uint32_t w, std::uint32_t h) {
    // PNG stores its integers with the highest byte first: a width of 64 becomes 00 00 00 40.
    auto be32 = [](std::string& s, std::uint32_t v) {
        for (int shift : {24, 16, 8, 0}) s.push_back(static_cast<char>((v >> shift) & 0xff));
    };
    // The CRC-32 that PNG asks for, worked out bit by bit. It covers a chunk's type and body but
    // not its length, which is why the chunk lambda joins those two before calling it.
    auto crc = [](const std::string& bytes) {
        std::uint32_t c = 0xffffffffu;
        for (unsigned char ch : bytes) {
            c ^= ch;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        }
        return c ^ 0xffffffffu;
    };
    std::string png("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&](const char* type, const std::string& body) {
        be32(png, static_cast<std::uint32_t>(body.size()));
        std::string typed = std::string(type) + body;
        png += typed;
        be32(png, crc(typed));
    };
    std::string header;
    be32(header, w);
    be32(header, h);
    // The explicit length keeps the four zero bytes; read as a C string the literal would end
    // after the first byte and the header would be 9 bytes instead of 13.
    header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey
    chunk("IHDR", header);
    std::string raw;
    // Each row starts with a filter byte of 0 (no filter), then has one byte per pixel, so 64 x 64
    // gives 64 * 65 = 4160 bytes.
    for (std::uint32_t y = 0; y < h; ++y) raw += '\0' + std::string(w, '\x80');
    // Adler-32 of the uncompressed rows, which closes the zlib stream with b in the upper half.
    std::uint32_t a = 1, b = 0;
    for (unsigned char ch : raw) {
        a = (a + ch) % 65521;
        b = (b + a) % 65521;
    }
    // Two bytes of zlib header, then the mark of a last, stored block. Its length is 16 bits, low
    // byte first, followed by its complement: 4160 is 0x1040, written 40 10 BF EF. The rows must
    // therefore stay within 65535 bytes, or the length is cut off and the picture is broken.
    std::string z("\x78\x01\x01", 3);
    z.push_back(static_cast<char>(raw.size() & 0xff));
    z.push_back(static_cast<char>(raw.size() >> 8));
    z.push_back(static_cast<char>(~raw.size() & 0xff));
    z.push_back(static_cast<char>((~raw.size() >> 8) & 0xff));
    z += raw;
    be32(z, (b << 16) | a);
    chunk("IDAT", z);
    chunk("IEND", "");
    return png;
}

// Builds the JSON by joining text, with the app list under the Android key and the iOS list empty.
// Ids and icon addresses go in unescaped, so a quote or backslash in one would break the document.
std::string descriptor(int version, const std::vector<std::pair<std::string, std::string>>& apps) {
    std::string list;
    for (const auto& [id, icon] : apps) {
        if (!list.empty()) list += ",";
        list += R"({"AppTitle": "Game )" + id + R"(", "IconUrl": ")" + icon + R"(", "Id": ")" + id + "\"}";
    }
    return R"({"Version": )" + std::to_string(version) + R"(, "AppsList-Android": [)" + list +
           R"(], "AppsList-iOS": []})";
}

// Gives each test an empty data folder, a settings file pointing at the loopback server and a
// registered "Promo" scene. A test puts files on the server, calls open_panel as one start of the
// game, then looks at the cache folder, the fetched addresses and the log.
class CrossPromo : public testing::Test {
protected:
    CrossPromo() {
        // The process id keeps test processes that run side by side out of each other's folder;
        // the remove_all below clears what an earlier run with the same id left.
        dir = fs::path(testing::TempDir()) / ("cross_promo_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        services.data_folder = dir.string() + "/";
        services.remote_config().set_bool("showAds", true);
        // The game's own client, on the loopback server; its answer is there before the next frame.
        services.web = ads_test::answered_at_once;
        world.set_services(&services);
        use_settings(server.url("/promo.json"));
        world.scenes().add("Promo", [this](engine::World& w) { build(w); });
    }
    ~CrossPromo() override {
        // The settings path is shared by the whole process, so it goes back to the shipped file
        // before the folder with the test's own file is deleted.
        game::set_settings_path(PK_SOURCE_DIR "/assets/settings.json");
        fs::remove_all(dir);
    }

    // Writes a settings file with this address for the descriptor and makes it the current one.
    // The unnamed stream closes at the end of its statement, so the file is complete before
    // set_settings_path is called. An empty address stands for promotions without a server.
    void use_settings(const std::string& address) {
        std::string path = (dir / "settings.json").string();
        std::ofstream(path) << R"({"links": {"store_app_page": "https://store.test/app?id="},
                                  "addresses": {"cross_promotion": ")"
                            << address << "\"}}";
        game::set_settings_path(path);
    }

    // The panel with its icon, its two store buttons and the gate.
    void build(engine::World& w) {
        using namespace game::scenes::common;
        camera(w);
        Ref<GameObject> ui = canvas(w);
        Ref<GameObject> panel = ui_group(w, "Promo_Panel", ui, {{0, 0}, {800, 500}});
        // The panel stays inactive while the handler's fields are filled in; open_panel activates
        // it once the scene is up.
        panel->set_active(false);
        auto handler = panel->add_component<SelfCrossPromotionHandler>();
        handler->logOn = true;
        handler->PromoWindow = panel;
        handler->PromoImage = ui_image(w, "Promo_Icon", panel, "circle_white", {{0, 50}, {200, 200}});
        handler->PlayBtn = ui_button(w, "Promo_Play", panel, "btn_play", {{-150, -150}, {120, 120}}, {});
        handler->OkBtn = ui_button(w, "Promo_Ok", panel, "btn_yes", {{150, -150}, {120, 120}}, {});
        game::scenes::add_parental_gate(w);
    }

    // A new start of the game: a fresh scene whose panel opens.
    SelfCrossPromotionHandler& open_panel() {
        // The flag is static and outlives the scene. Without this reset a second start in the same
        // process would count as already checked and would not ask for the descriptor again.
        SelfCrossPromotionHandler::_updatesChecked = false;
        world.scenes().load("Promo");
        // The scene needs to be in place before the lookup below, because any_named returns null
        // for a missing object and its result is used unchecked.
        frames(2);
        any_named("Promo_Panel")->set_active(true);
        // Each answer of the server is read on the frame after it came.
        frames(20);
        // The reference belongs to the scene just loaded; take a new one after the next
        // open_panel.
        return *any_named("Promo_Panel")->component<SelfCrossPromotionHandler>();
    }
    // Finds inactive objects too, which open_panel needs since the panel starts closed. Destroyed
    // ones are skipped, so an object of the same name from the scene before is not returned.
    GameObject* any_named(std::string_view name) const {
        for (auto& o : world.objects())
            if (!o->destroyed() && o->name == name) return o.get();
        return nullptr;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(platform::headless::kFrameSeconds);
    }
    // The exact bytes of the cached descriptor, or an empty string when there is no file.
    std::string cached() {
        std::ifstream in(dir / "cross_promotion" / "self_cross_promo.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Icons are numbered by their place among the promoted apps, with this app left out: in the
    // first test the second and third entries of the descriptor own icons 0 and 1.
    bool icon(int i) {
        return fs::exists(dir / "cross_promotion" / ("self_cross_promo_icon_" + std::to_string(i) + ".png"));
    }
    std::size_t fetches_of(const std::string& path) {
        return static_cast<std::size_t>(std::count(services.fetched.begin(), services.fetched.end(), server.url(path)));
    }

    // The order matters on destruction, which runs from the bottom up: the world holds a pointer
    // to the services and the player a reference to the world, so each must be declared after what
    // it uses.
    ads_test::LoopbackServer server;
    fs::path dir;
    engine::FakeServices services;
    engine::World world;
    test_support::LogCapture log;
    game::Player player{world};
};

TEST_F(CrossPromo, AFirstDescriptorIsCachedWithItsIconsAndNeverPromotesThisApp) {
    server.put("/a.png", tiny_png(64, 64));
    server.put("/b.png", tiny_png(48, 32));
    std::string v1 = descriptor(1, {{"com.pastakitchen.game", "/own.png"},
                                    {"com.kitchen.cakes", server.url("/a.png")},
                                    {"com.kitchen.soup", server.url("/b.png")}});
    server.put("/promo.json", v1);
    auto& panel = open_panel();
    EXPECT_TRUE(log.mentions("SelfCrossPromo: First time file load"));
    EXPECT_EQ(cached(), v1);
    ASSERT_TRUE(panel._currentDesc);
    // AppsCount is the length of the list as sent, this app included; Items holds just the two
    // that may be promoted.
    EXPECT_EQ(panel._currentDesc->AppsCount, 3);
    ASSERT_EQ(panel._currentDesc->Items.size(), 2u);
    EXPECT_TRUE(icon(0) && icon(1));
    EXPECT_FALSE(icon(2));
    EXPECT_EQ(fetches_of("/own.png"), 0u);
    EXPECT_TRUE(panel.showing());
    EXPECT_NE(panel.id, "com.pastakitchen.game");
    EXPECT_TRUE(panel.PromoImage->game_object().active_self());
    EXPECT_TRUE(engine::sprite_file(panel.PromoImage->sprite).has_value());
    // Later starts draw from the two others only.
    for (int start = 0; start < 6; ++start) EXPECT_NE(open_panel().id, "com.pastakitchen.game");
}

TEST_F(CrossPromo, TheSameVersionChangesNothingAndANewerOneWithFewerAppsReplacesTheIcons) {
    server.put("/a.png", tiny_png(64, 64));
    server.put("/b.png", tiny_png(64, 64));
    std::string v1 =
        descriptor(1, {{"com.kitchen.cakes", server.url("/a.png")}, {"com.kitchen.soup", server.url("/b.png")}});
    server.put("/promo.json", v1);
    open_panel();
    ASSERT_TRUE(icon(0) && icon(1));

    // The next start shows the cache at once, then looks once for a newer descriptor.
    open_panel();
    EXPECT_TRUE(log.mentions("SelfCrossPromo: Downloaded version is not new."));
    // One download over two starts: an equal version leaves the icons on disk alone, although the
    // descriptor itself is asked for at each start.
    EXPECT_EQ(fetches_of("/a.png"), 1u);
    EXPECT_EQ(fetches_of("/promo.json"), 2u);

    // The list shrinks from two apps to one, so icon 1 has no owner any more and must go, or a
    // stale picture would stay in the cache.
    std::string v2 = descriptor(2, {{"com.kitchen.pies", server.url("/b.png")}});
    server.put("/promo.json", v2);
    auto& panel = open_panel();
    EXPECT_EQ(cached(), v2);
    EXPECT_TRUE(icon(0));
    EXPECT_FALSE(icon(1));
    // Icon 0 is another app's now: fetched again.
    EXPECT_EQ(fetches_of("/b.png"), 2u);
    // The new app shows in the same start that downloaded it, in place of the one from the old
    // cache.
    EXPECT_EQ(panel.id, "com.kitchen.pies");
}

// What the server may send that is not a descriptor of ours: the cache stays as it was.
TEST_F(CrossPromo, ABrokenOrHugeDescriptorIsNeverCached) {
    server.put("/a.png", tiny_png(64, 64));
    std::string v1 = descriptor(1, {{"com.kitchen.cakes", server.url("/a.png")}});
    server.put("/promo.json", v1);
    open_panel();
    // The versions are all above the cached 1, so none of these bodies can be turned down merely
    // for being old. The huge one is well-formed JSON whose icon address has 2 << 20 = 2097152
    // characters, which leaves its size as the reason.
    const std::vector<std::pair<const char*, std::string>> bodies = {
        {"broken JSON", R"({"Version": 5, "AppsList-Android": [)"},
        {"huge body", descriptor(6, {{"com.kitchen.cakes", std::string(2 << 20, 'x')}})},
        {"version as text", R"({"Version": "7", "AppsList-Android": []})"},
        {"entry not an object", R"({"Version": 8, "AppsList-Android": [3]})"},
    };
    for (const auto& [what, body] : bodies) {
        SCOPED_TRACE(what);
        server.put("/promo.json", body);
        // Cleared for each body, so that the check for errors below cannot pass on a message from
        // the one before.
        log.errors.clear();
        auto& panel = open_panel();
        EXPECT_EQ(cached(), v1);
        EXPECT_EQ(panel._currentDesc->Version, 1);
        EXPECT_FALSE(log.errors.empty());
        EXPECT_TRUE(panel.showing());
    }
}

TEST_F(CrossPromo, AnIconThatIsNotAPngIsNotKeptAndTheEmptyPanelCloses) {
    server.put("/fake.png", "<html>not a picture</html>");
    // A well-formed PNG, refused for its width. A height of 1 keeps its rows at 4001 bytes, within
    // what tiny_png can store.
    server.put("/giant.png", tiny_png(4000, 1));
    server.put("/promo.json", descriptor(1, {{"com.kitchen.cakes", server.url("/fake.png")},
                                             {"com.kitchen.soup", server.url("/giant.png")}}));
    auto& panel = open_panel();
    EXPECT_FALSE(icon(0));
    EXPECT_FALSE(icon(1));
    EXPECT_TRUE(log.mentions("SelfCrossPromo: Failded to load image"));
    // With no usable icon there is nothing to promote, and the handler closes the panel that
    // open_panel had just activated.
    EXPECT_FALSE(panel.showing());
    EXPECT_FALSE(any_named("Promo_Panel")->active_self());
}

TEST_F(CrossPromo, AnIconOnAnotherServerIsRefusedAndThatServerIsNeverAsked) {
    ads_test::LoopbackServer other;
    other.put("/a.png", tiny_png(64, 64));
    server.put("/b.png", tiny_png(64, 64));
    server.put("/promo.json", descriptor(1, {{"com.kitchen.cakes", other.url("/a.png")},
                                             {"com.kitchen.soup", server.url("/b.png")}}));
    open_panel();
    // A refused icon does not shift the others: the second app keeps number 1.
    EXPECT_FALSE(icon(0));
    EXPECT_TRUE(icon(1));
    EXPECT_TRUE(log.mentions("SelfCrossPromo: icon 0 refused: its address is not on the descriptor's host"));
    // The first check shows that no request arrived there, the second that the address was turned
    // down before the game's services were asked for it.
    EXPECT_EQ(other.requests(), 0);
    EXPECT_EQ(std::count(services.fetched.begin(), services.fetched.end(), other.url("/a.png")), 0);
}

TEST_F(CrossPromo, EveryStoreButtonWaitsForAGrownUpAndOnlyAPlainIdReachesTheStore) {
    server.put("/a.png", tiny_png(64, 64));
    server.put("/promo.json", descriptor(1, {{"com.kitchen.cakes", server.url("/a.png")}}));
    open_panel();
    for (const char* button : {"Promo_Play", "Promo_Ok"}) {
        player.tap(button);
        ASSERT_TRUE(game::ParentalGate::instance->asking()) << button;
        // Some digit that differs from the first of the answer: 1 if that is 0, otherwise 0.
        int wrong = game::ParentalGate::instance->answer()[0] == 0 ? 1 : 0;
        game::ParentalGate::instance->Press_Key(wrong);
        EXPECT_TRUE(services.opened_urls.empty()) << button;
    }
    player.tap("Promo_Play");
    // Loops over a copy of the answer, so nothing that Press_Key does to the gate can disturb the
    // loop.
    for (int digit : std::vector<int>(game::ParentalGate::instance->answer()))
        game::ParentalGate::instance->Press_Key(digit);
    EXPECT_EQ(services.opened_urls, std::vector<std::string>{"https://store.test/app?id=com.kitchen.cakes"});

    // An id that would change the store address is never put into it.
    server.put("/promo.json", descriptor(2, {{"x&redirect=https://elsewhere.test/", server.url("/a.png")}}));
    open_panel();
    open_panel();
    player.tap("Promo_Play");
    // The tap stops before the gate, so no grown-up is asked about a page that cannot open; the
    // one address below is from the earlier tap.
    EXPECT_FALSE(game::ParentalGate::instance->asking());
    EXPECT_EQ(services.opened_urls.size(), 1u);
}

// The shipped settings: no address, so nothing is fetched and only a descriptor cached by an
// earlier run is shown; with "showAds" off nothing is looked at at all.
TEST_F(CrossPromo, WithNoAddressOnlyACachedDescriptorShows) {
    use_settings("");
    auto& empty = open_panel();
    EXPECT_FALSE(empty.showing());
    EXPECT_TRUE(services.fetched.empty());

    // Nothing has been cached yet, so the test makes the folder and lays out the descriptor and
    // icon as an earlier run would have left them.
    fs::create_directories(dir / "cross_promotion");
    std::ofstream(dir / "cross_promotion" / "self_cross_promo.json") << descriptor(3, {{"com.kitchen.cakes", ""}});
    std::ofstream(dir / "cross_promotion" / "self_cross_promo_icon_0.png", std::ios::binary) << tiny_png(32, 32);
    services.reachable = false;
    EXPECT_TRUE(open_panel().showing());

    services.remote_config().set_bool("showAds", false);
    auto& off = open_panel();
    EXPECT_FALSE(off.showing());
    EXPECT_FALSE(off.PromoImage->game_object().active_self());
    // The list is not cleared in this test, so this covers all three starts.
    EXPECT_TRUE(services.fetched.empty());
}

// The loading screen's space for another game of ours: shown from the cache while the
// promotions are on; with the parents' switch off the icon and its play button are gone and
// nothing is fetched.
TEST_F(CrossPromo, PromotionsOffLeaveTheLoadingScreensSpaceEmptyAndFetchNothing) {
    world.scenes().add("Loading", [](engine::World& w) {
        using namespace game::scenes::common;
        camera(w);
        Ref<GameObject> screen = ui_group(w, "Loading_Screen", canvas(w), {{0, 0}, {1280, 720}});
        game::scenes::add_native_promo(w, screen);
        game::scenes::add_parental_gate(w);
    });
    server.put("/promo.json", descriptor(1, {{"com.kitchen.cakes", ""}}));
    fs::create_directories(dir / "cross_promotion");
    // The loading screen keeps its cache under names of its own, apart from the panel's
    // self_cross_promo files.
    std::ofstream(dir / "cross_promotion" / "native_ads.json") << descriptor(1, {{"com.kitchen.cakes", ""}});
    std::ofstream(dir / "cross_promotion" / "native_ads_icon_0.png", std::ios::binary) << tiny_png(32, 32);
    world.prefs().set_int("PrivacyPolicy", 1);
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "promotions on" : "promotions off");
        world.prefs().set_int(game::parent_pref::HousePromotions, on ? 1 : 0);
        // This handler has its own static flag. Left set by the first round, it could explain the
        // empty fetch list of the second, which has to come from the switch.
        game::NativeAdsHandler::_updatesChecked = false;
        services.fetched.clear();
        world.scenes().load("Loading");
        frames(20);
        EXPECT_EQ(any_named("Native_Promo_Icon")->active_self(), on);
        EXPECT_EQ(any_named("Native_Promo_Play")->active_self(), on);
        EXPECT_EQ(services.fetched.empty(), !on);
    }
}

TEST(CrossPromoChecks, PngsAndStoreIds) {
    std::string good = tiny_png(16, 16);
    // Besides the good picture: one without the CRC of its last chunk, one with a byte after the
    // end, one of zero width, one 1025 pixels wide and one of another format.
    const std::vector<std::pair<std::string, bool>> pngs = {
        {good, true},
        {good.substr(0, good.size() - 4), false},
        {good + "x", false},
        {tiny_png(0, 16), false},
        {tiny_png(1025, 16), false},
        {"GIF89a", false},
    };
    for (const auto& [bytes, sane] : pngs) EXPECT_EQ(game::is_sane_png(bytes), sane) << bytes.size();
    std::string flipped = good;
    // Byte 40 is the last letter of the IDAT type: 8 bytes of signature, 25 of IHDR and 4 of
    // length come before the type at 37 to 40. The file keeps its length, but the chunk's CRC no
    // longer fits.
    flipped[40] ^= 1;
    EXPECT_FALSE(game::is_sane_png(flipped));

    for (const char* id : {"com.kitchen.cakes", "Game_2-b"}) EXPECT_TRUE(game::is_plain_store_id(id)) << id;
    // Refused are an empty id, a leading digit, spaces, characters with a meaning in an address,
    // and letters outside ASCII.
    for (const char* id : {"", "1com", "com kitchen", "a/b", "a?b=c", "a&b", "a%20", "é"})
        EXPECT_FALSE(game::is_plain_store_id(id)) << id;
    // Without a store address there is no page at all, rather than a bare id.
    EXPECT_EQ(game::store_page_of("", "com.a"), "");
}

}  // namespace
