#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

// The command line of pasta-kitchen.
struct Options {
    bool headless = false;
    bool trace = false;
    std::string autoplay;  // route name; empty: a person plays
    // The random player's seed; with a route it acts between the route's steps.
    std::optional<std::uint64_t> monkey;
    int shape = 1;
    int ingredient = 1;
    std::string toppings;  // category:choice pairs for the routes; empty: their own
    std::string match = "all";  // the order fields the order routes make as ordered
    int page = 1;               // the recipe page the book route cooks
    std::string mistakes;       // the steps where the book route first takes a wrong choice
    bool hurry = false;         // the routes tap every coin and bubble and press Next at once
    std::uint64_t seed = 1;
    bool seed_given = false;  // --seed on the command line: the parental gate follows it too
    std::string prefs;       // empty: the user's data folder
    double max_seconds = 0;  // 0: no limit
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::string screenshots;  // folder; empty: none
    bool gallery = false;
    std::string scene;  // empty: the first scene of the build
    std::string assets;
    bool report_startup = false;
    bool ad_test_panel = false;
    bool help = false;
};

// The folder the game's sprites and sounds come from when --assets is not given.
std::string default_assets_dir();

// Reads the arguments after the program name. On a mistake returns nothing and says why.
std::optional<Options> parse_options(std::span<const std::string_view> args, std::string* error);
std::string usage();

}  // namespace app
