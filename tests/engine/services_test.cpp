/*
 * Tests for the engine's platform services: the link check, the desktop implementation, process
 * launching, the fake used by other tests, and the remote settings store. The desktop tests inject
 * a launcher that records its arguments, so no real opener runs, while the spawn test starts real
 * processes. Refusals are checked twice, through the return value and through the lines LogCapture
 * collects. The settings test builds up state in one RemoteConfig, so its steps depend on their
 * order.
 */
#include "engine/services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/world.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

using test_support::LogCapture;

}  // namespace

TEST(Services, OnlyWellFormedHttpAndHttpsLinksAreOpened) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"http://ok.example/path?q=1", true},
        {"https://play.google.com/store/apps/details?id=com.example.pasta&hl=en", true},
        {"HTTPS://ok.example", true},
        {"https://ok.example:8080/a%20b#top", true},
        {"https://user@ok.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:x", false},
        {"market://details?id=com.example", false},
        {"https://ok.example/a b", false},
        {"; rm -rf /", false},
        {"https://ok.example/$(reboot)`id`", false},
        {"https://ok.example/\"quoted\"", false},
        {"https://ok.example/\nhttps://evil.example", false},
        {"https://ok.example/\ttab", false},
        {"https://ok.example/\x7f", false},
        {"https://ok.example/caf\xc3\xa9", false},
        {"https://", false},
        {"https:///path", false},
        {"http://?q=1", false},
        {"https:ok.example", false},
        {" https://ok.example", false},
        {"-https://ok.example", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so a reason left by a refused link cannot carry over into the
        // next case.
        std::string why;
        EXPECT_EQ(is_openable_url(c.url, &why), c.accepted) << c.url << " (" << why << ")";
        EXPECT_EQ(why.empty(), c.accepted) << c.url << ": a refusal names its reason";
    }
    // The address is well formed and 5019 characters long, so only its length can get it refused.
    // The reason argument is left out here, as callers may do.
    EXPECT_FALSE(is_openable_url("https://ok.example/" + std::string(5000, 'a')));
}

TEST(Services, TheDesktopHandsALinkToTheOpenerAsOneArgument) {
    std::vector<std::vector<std::string>> launched;
    bool launch_works = true;
    // Both locals are captured by reference, so changing launch_works later alters what this same
    // object sees.
    DesktopServices desktop([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return launch_works;
    });
    LogCapture log;
    // The characters &, ; and ( ) mean something to a shell. Finding the link intact as the second
    // argument shows it was neither split nor quoted.
    const std::string url = "https://ok.example/a?b=1&c=2;d=(3)";
    EXPECT_TRUE(desktop.open_url(url));
    EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", url}}));

    EXPECT_FALSE(desktop.open_url("file:///etc/passwd"));
    EXPECT_FALSE(desktop.open_url("https://ok.example/\n; rm -rf /"));
    EXPECT_EQ(launched.size(), 1u) << "a refused link reached the opener";
    // An ASSERT, because the lines below index into the log. Two lines for two refusals also means
    // the successful open logged nothing.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("file:///etc/passwd"), std::string::npos) << log.lines[0];
    // The log shows the hostile link escaped, on one line.
    EXPECT_EQ(log.lines[1].find('\n'), std::string::npos) << log.lines[1];

    launch_works = false;
    // The link is still acceptable, so this false comes from the launcher's own result.
    EXPECT_FALSE(desktop.open_url(url));
}

TEST(Services, SpawningNeverWaitsAndReportsAProgramThatCannotStart) {
    LogCapture log;
    EXPECT_TRUE(spawn_detached({"true"}));
    EXPECT_FALSE(spawn_detached({"/nonexistent/pk-opener", "https://ok.example"}));
    EXPECT_FALSE(spawn_detached({}));
    // One line for all three calls, so only one of the two failures is logged.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Services, TheFakeRecordsWhatTheGameAskedFor) {
    FakeServices fake;
    World w;
    w.set_services(&fake);
    Services& s = w.services();
    EXPECT_TRUE(s.open_url("https://ok.example/privacy"));
    {
        // Absorbs what the refusal logs, for this block only. The exact list comparison below then
        // shows that the refused link was not recorded.
        LogCapture quiet;
        EXPECT_FALSE(s.open_url("javascript:alert(1)"));
    }
    EXPECT_EQ(fake.opened_urls, std::vector<std::string>{"https://ok.example/privacy"});
    EXPECT_TRUE(s.network_reachable());
    fake.reachable = false;
    EXPECT_FALSE(s.network_reachable());
    EXPECT_FALSE(s.screen_kept_on());
    s.keep_screen_on(true);
    EXPECT_TRUE(s.screen_kept_on());
    EXPECT_FALSE(s.quit_requested());
    s.quit();
    EXPECT_TRUE(s.quit_requested());
    EXPECT_EQ(fake.quit_calls, 1);
    s.show_toast("No internet");
    EXPECT_EQ(fake.toasts, std::vector<std::string>{"No internet"});
    // The world was given a plain pointer to a local, so it is detached while the fake is still
    // alive.
    w.set_services(nullptr);
}

TEST(Services, RemoteConfigReadsTheSettingsFileAndFallsBackToDefaults) {
    RemoteConfig rc;
    EXPECT_EQ(rc.get_int("show_banner", 1), 1);
    EXPECT_EQ(rc.get_string("banner_id", "none"), "none");
    EXPECT_TRUE(rc.get_bool("Show_WJ", true));

    // The process id keeps test processes running at the same time from sharing one file.
    auto path = std::filesystem::path(testing::TempDir()) / ("pk_remote_" + std::to_string(::getpid()) + ".json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(path) << R"({"show_banner": 0, "banner_type": "2", "banner_id": "house-1",
                               "Show_WJ": false, "updateCounter": 3.5, "list": [1, 2]})";
    LogCapture log;
    EXPECT_TRUE(rc.load_file(path.string()));
    std::filesystem::remove(path);
    EXPECT_EQ(log.lines.size(), 1u) << "the list entry is skipped with a line";

    struct Case {
        const char* key;
        int as_int;
        std::string as_string;
        bool as_bool;
    };
    // Defaults are -1, "def" and true.
    const Case cases[] = {
        {"show_banner", 0, "0", false},      // a number
        {"banner_type", 2, "2", true},       // a number in text
        {"banner_id", -1, "house-1", true},  // text
        {"Show_WJ", -1, "false", false},     // a bool
        {"updateCounter", -1, "3.5", true},  // not a whole number
        {"list", -1, "def", true},           // skipped
        {"absent", -1, "def", true},
    };
    // Conversions are strict: 3.5 read as an int gives the default -1, not 3, and a stored false
    // gives -1, not 0, yet reads as the text "false".
    for (const Case& c : cases) {
        EXPECT_EQ(rc.get_int(c.key, -1), c.as_int) << c.key;
        EXPECT_EQ(rc.get_string(c.key, "def"), c.as_string) << c.key;
        EXPECT_EQ(rc.get_bool(c.key, true), c.as_bool) << c.key;
    }

    EXPECT_FALSE(rc.load_file("/nonexistent/pk-settings.json"));
    EXPECT_EQ(log.lines.size(), 1u) << "a missing settings file is not an error";
    // Replaces the 0 loaded from the file, giving the next check a known value.
    rc.set_int("show_banner", 1);
    EXPECT_EQ(rc.get_int("show_banner"), 1);
    // A body nested far too deep (from the network or the settings file) changes nothing.
    EXPECT_FALSE(rc.load_text(R"({"show_banner": 5, "x": )" + std::string(50000, '[') + std::string(50000, ']') + "}",
                              "deep.json"));
    // The rejected body sets show_banner to 5 ahead of its deep part, so a partly applied load
    // would show 5 here.
    EXPECT_EQ(rc.get_int("show_banner"), 1);
}
