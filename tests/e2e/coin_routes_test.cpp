// The coins of whole routes, on a fresh settings file: every change of the balance is in the
// trace, the changes add up to the balance the route ends with, and each coin a route taps is
// announced by the route and paid once. In a hurry the routes tap every bubble and big coin they
// can reach and press each Next the moment it can be touched, so scenes change while coins fly.
#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/autoplay/player.h"
#include "support/route_run.h"

namespace {

struct CoinRouteCase {
    const char* route;
    bool hurry;
    int seed;
};

// What the trace says of the coins.
struct CoinBook {
    long sum = 0;
    int final_balance = 0;
    int taps = 0, announced = 0;
    // Problems: a malformed coin line, or a coin paid for a tap the route never announced.
    std::vector<std::string> faults;
};

std::optional<int> number(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

CoinBook read_coins(const std::vector<std::string>& trace) {
    CoinBook book;
    int waiting = 0;
    for (const std::string& line : trace) {
        std::string_view l = line;
        if (l == "autoplay coin") {
            ++book.announced;
            ++waiting;
        } else if (l.starts_with("pref TotalCoin=")) {
            if (auto v = number(l.substr(15))) book.final_balance = *v;
        } else if (l.starts_with("coin ")) {
            // coin +N REASON or coin -N REASON, REASON one word.
            std::string_view rest = l.substr(5);
            auto space = rest.find(' ');
            std::optional<int> n =
                space == std::string_view::npos || space < 2 ? std::nullopt : number(rest.substr(1, space - 1));
            std::string_view reason = space == std::string_view::npos ? "" : rest.substr(space + 1);
            if ((rest[0] != '+' && rest[0] != '-') || !n || *n <= 0 || reason.empty() ||
                reason.find(' ') != std::string_view::npos) {
                book.faults.push_back("malformed: " + line);
                continue;
            }
            book.sum += rest[0] == '+' ? *n : -*n;
            if (reason == "tap") {
                ++book.taps;
                if (waiting == 0) book.faults.push_back("a tap paid before the route said so: " + line);
                if (waiting > 0) --waiting;
            }
        }
    }
    return book;
}

class CoinRoutes : public testing::TestWithParam<CoinRouteCase> {};

TEST_P(CoinRoutes, TheCoinLinesAddUpToTheBalanceAndEveryAnnouncedTapPaysOnce) {
    const CoinRouteCase& c = GetParam();
    game::RouteOptions options;
    options.seed = static_cast<std::uint64_t>(c.seed);
    options.hurry = c.hurry;
    test_support::RouteRun run = test_support::run_route(c.route, options);
    ASSERT_EQ(run.exit_code, 0) << run.last_line();

    CoinBook book = read_coins(run.trace);
    EXPECT_TRUE(book.faults.empty()) << book.faults.front();
    EXPECT_EQ(book.sum, book.final_balance);
    EXPECT_EQ(book.taps, book.announced);
    // At least the big coins of the shower.
    EXPECT_GE(book.taps, 5);
}

std::vector<CoinRouteCase> cases() {
    std::vector<CoinRouteCase> all;
    for (const char* route : {"free", "order", "book"}) {
        all.push_back({route, false, 1});
        for (int seed = 1; seed <= 5; ++seed) all.push_back({route, true, seed});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Routes, CoinRoutes, testing::ValuesIn(cases()), [](const auto& info) {
    const CoinRouteCase& c = info.param;
    return std::string(c.route) + (c.hurry ? "_hurry" : "") + "_seed_" + std::to_string(c.seed);
});

}  // namespace
