#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/autoplay/player.h"
#include "game/core/scene_names.h"
#include "support/route_run.h"
#include "support/trace.h"

namespace {

using test_support::RouteRun;

RouteRun play_book(int page, std::string mistakes = "", bool online = true) {
    game::RouteOptions options;
    options.page = page;
    options.mistakes = std::move(mistakes);
    return test_support::run_route("book", options, [online](engine::FakeServices& s) { s.reachable = online; });
}

bool traced(const RouteRun& r, const std::vector<std::string>& lines) {
    return test_support::traced_in_order(r.trace, lines);
}

long count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

bool logged(const RouteRun& r, const std::string& part) {
    return std::any_of(r.log.begin(), r.log.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// A free page is cooked from its Cook button, a page behind a padlock once by the padlock's
// video, which leaves it locked. Either way the dish is the page's: its shape, its packet and
// its six toppings, so the bar is never shortened and gives three stars.
TEST(BookRoute, APageFollowedToTheLetterGivesThreeStarsLockedOrNot) {
    struct Case {
        int page;
        std::vector<std::string> into_the_book, dish;
    };
    const Case cases[] = {
        {2,
         {"autoplay book recipe 2"},
         {"autoplay shape 5", "autoplay choose Grid_Btn_4", "autoplay topping Topping_Btn_4", "autoplay topping Topping_Btn_8",
          "autoplay topping Topping_Btn_5", "autoplay topping Topping_Btn_11", "autoplay topping Topping_Btn_15",
          "autoplay topping Topping_Btn_18"}},
        {6,
         {"autoplay book padlock 6", "autoplay book play once 6"},
         {"autoplay shape 6", "autoplay choose Grid_Btn_3", "autoplay topping Topping_Btn_2", "autoplay topping Topping_Btn_7",
          "autoplay topping Topping_Btn_5", "autoplay topping Topping_Btn_12", "autoplay topping Topping_Btn_15",
          "autoplay topping Topping_Btn_16"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        RouteRun r = play_book(c.page);
        ASSERT_EQ(r.exit_code, 0) << r.last_line();
        std::vector<std::string> lines{test_support::scene_line(game::scene::Book_Selection)};
        lines.insert(lines.end(), c.into_the_book.begin(), c.into_the_book.end());
        lines.push_back(test_support::load_line(game::scene::Pasta_Selection));
        lines.insert(lines.end(), c.dish.begin(), c.dish.end());
        lines.insert(lines.end(), {"stars 3", "coin +1 tap", test_support::load_line(game::scene::SplashScene)});
        EXPECT_TRUE(traced(r, lines));
        for (const auto& line : r.trace) {
            EXPECT_NE(line.rfind("book bar", 0), 0u) << line;
            EXPECT_NE(line, "unlock Recipe_Lock_" + std::to_string(c.page));
        }
    }
}

// A wrong shape and packet are cooked as chosen (each charged once, however often named), and
// every wrong topping piece is charged before the right topping follows. Six wrong toppings,
// one of each category, leave 0.7: still three stars.
TEST(BookRoute, EachMistakeIsAWrongChoiceFirstAndTheBarGivesTheStars) {
    struct Case {
        int page;
        const char* mistakes;
        std::vector<std::string> lines;
        std::vector<std::string> logs;
    };
    const Case cases[] = {
        {1,
         "beef,carrot,corn,capsicum,onion,tomato",
         {"autoplay shape 6", "autoplay choose Grid_Btn_2",
          "autoplay topping Topping_Btn_4", "book bar 0.95", "autoplay topping Topping_Btn_1",
          "autoplay topping Topping_Btn_8", "book bar 0.9", "autoplay topping Topping_Btn_7",
          "autoplay topping Topping_Btn_5", "book bar 0.85", "autoplay topping Topping_Btn_6",
          "autoplay topping Topping_Btn_12", "book bar 0.8", "autoplay topping Topping_Btn_10",
          // The white onion between the two is never the wrong one.
          "autoplay topping Topping_Btn_15", "book bar 0.75", "autoplay topping Topping_Btn_13",
          "autoplay topping Topping_Btn_16", "book bar 0.7", "autoplay topping Topping_Btn_17", "stars 3"},
         {}},
        {3,
         "shape,boil,shape,boil,beef",
         {"autoplay shape 6", "book bar 0.8", test_support::load_line(game::scene::Pasta_Making_Shape6),
          "autoplay choose Grid_Btn_1", "book bar 0.6", "autoplay topping Topping_Btn_4", "book bar 0.55",
          "autoplay topping Topping_Btn_2", "stars 2"},
         {"book route: shape is named 2 times, but the dish selection starts the kitchen at once, so it errs once",
          "book route: boil is named 2 times, but the boiling grid takes one packet per dish, so it errs once"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mistakes);
        RouteRun r = play_book(c.page, c.mistakes);
        ASSERT_EQ(r.exit_code, 0) << r.last_line();
        EXPECT_TRUE(traced(r, c.lines));
        EXPECT_EQ(count(r.trace, "book failed"), 0);
        for (const auto& line : c.logs) EXPECT_TRUE(logged(r, line)) << line;
    }
}

// Enough mistakes to fail: the shape, the packet and a dozen wrong tomatoes. The eleventh takes
// the bar to 0.05 and the level-failed pop-up comes; its video fills the bar to 0.505, the
// twelfth takes it to 0.455, and the right tomato, Next, two stars and the coins follow.
TEST(BookRoute, AFailedBarIsFilledAgainByTheVideoAndTheDishGoesOn) {
    std::string mistakes = "shape,boil";
    for (int i = 0; i < 12; ++i) mistakes += ",tomato";
    RouteRun r = play_book(2, mistakes);
    ASSERT_EQ(r.exit_code, 0) << r.last_line();
    EXPECT_TRUE(traced(r, {"autoplay shape 1", "book bar 0.8", "autoplay choose Grid_Btn_1", "book bar 0.6",
                           "autoplay topping Topping_Btn_16", "book bar 0.55", "book bar 0.1", "book bar 0.05",
                           "book failed", "autoplay book watch the video", "book bar 0.505", "autoplay book refilled",
                           "book bar 0.455", "autoplay topping Topping_Btn_18", "stars 2", "coin +1 tap",
                           test_support::scene_line(game::scene::SplashScene)}));
    EXPECT_EQ(count(r.trace, "book failed"), 1);
    EXPECT_EQ(count(r.trace, "autoplay book watch the video"), 1);
    // Twelve wrong pieces, two charges of 0.2 and one refill: fourteen charges are traced and one refill.
    long bars = std::count_if(r.trace.begin(), r.trace.end(), [](const std::string& l) { return l.rfind("book bar", 0) == 0; });
    EXPECT_EQ(bars, 15);
}

// A device with no network at all: the coin shop's video that buys the book and the failed
// bar's video are the house network's own, on the device, and play all the same.
TEST(BookRoute, WithoutANetworkTheVideosStillPlayAndAFailedBarIsFilledAgain) {
    std::string mistakes = "shape,boil";
    for (int i = 0; i < 12; ++i) mistakes += ",tomato";
    RouteRun r = play_book(2, mistakes, false);
    ASSERT_EQ(r.exit_code, 0) << r.last_line();
    EXPECT_TRUE(traced(r, {"book failed", "autoplay book watch the video", "book bar 0.505", "autoplay book refilled",
                           "autoplay done"}));
}

TEST(BookRoute, OptionsThatCannotBePlayedEndTheRouteStuckSayingWhy) {
    struct Case {
        int page;
        const char* mistakes;
        std::string says;
    };
    for (const Case& c : {Case{0, "", "--page 0 is not a page of the book (1 to 6)"},
                          Case{7, "", "--page 7 is not a page of the book (1 to 6)"},
                          Case{1, "tomato,tomatoes",
                               "--mistakes \"tomatoes\" is not one of shape,boil,beef,carrot,corn,capsicum,onion,tomato"}}) {
        SCOPED_TRACE(c.says);
        RouteRun r = play_book(c.page, c.mistakes);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.last_line().rfind("autoplay stuck: start (" + c.says + ") in ", 0), 0u) << r.last_line();
        EXPECT_TRUE(logged(r, "book route: " + c.says));
    }
}

}  // namespace
