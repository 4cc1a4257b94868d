// The page's address as the game's command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/url_options.h"

namespace {

using Args = std::vector<std::string>;

TEST(UrlOptions, TheQueryReadsAsTheCommandLine) {
    struct Case {
        const char* query;
        Args args;
        int speed;
        bool touch = false;
    };
    const Case cases[] = {
        {"?autoplay=free&shape=2&seed=3&trace=1", {"--autoplay", "free", "--shape", "2", "--seed", "3", "--trace"}, 1},
        {"monkey=7&max-seconds=600", {"--monkey", "7", "--max-seconds", "600"}, 1},
        {"?scene=0_0_Main_Scene&speed=8", {"--scene", "0_0_Main_Scene"}, 8},
        // Escapes as the browser writes them; a flag set to 0 is off; empty pairs are skipped.
        {"?toppings=sauce%3Atomato+x&trace=0&&report-startup", {"--toppings", "sauce:tomato x", "--report-startup"}, 1},
        // The page's own touches play the route: not an option of the game's command line.
        {"?autoplay=child_free&touch=1&speed=4", {"--autoplay", "child_free"}, 4, true},
        {"?touch=0", {}, 1},
        {"", {}, 1},
    };
    for (const Case& c : cases) {
        std::string error;
        auto read = app::url_options(c.query, &error);
        ASSERT_TRUE(read) << c.query << ": " << error;
        EXPECT_EQ(read->args, c.args) << c.query;
        EXPECT_EQ(read->speed, c.speed) << c.query;
        EXPECT_EQ(read->touch, c.touch) << c.query;
    }
}

TEST(UrlOptions, OptionsThatNameDesktopFilesOrFoldersAreNotTaken) {
    auto read = app::url_options("?prefs=/etc/passwd&assets=/x&screenshots=/tmp&headless=1&gallery=1&utm_source=a&trace=1",
                                 nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->args, Args{"--trace"});
    EXPECT_EQ(read->ignored, (Args{"prefs", "assets", "screenshots", "headless", "gallery", "utm_source"}));
}

TEST(UrlOptions, AMistakeIsRefusedWithItsReason) {
    for (const char* query : {"?speed=0", "?speed=601", "?speed=fast", "?trace=yes", "?autoplay", "?touch=2"}) {
        std::string error;
        EXPECT_FALSE(app::url_options(query, &error)) << query;
        EXPECT_FALSE(error.empty()) << query;
    }
}

}  // namespace
