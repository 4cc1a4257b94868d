#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The page's address takes the command line's options as its query:
// "?autoplay=free&shape=2&seed=3&trace=1" is "--autoplay free --shape 2 --seed 3 --trace".
// Only the options that choose what the game plays are taken; those that name files or folders
// on a desktop (prefs, assets, screenshots) and those that need one (headless, gallery) are left
// out with a line in `ignored`, as is any other key. `speed=N` (1 to 600) is the page's own: it
// steps N game frames per animation frame in a route that plays by itself; `touch=1` (also the
// page's own) has the route's touches and tilts come from the browser's events, asked for one
// by one on the console, so a test drives the game with real touch events.
struct UrlOptions {
    std::vector<std::string> args;
    int speed = 1;
    bool touch = false;
    std::vector<std::string> ignored;
};

// Reads a query ("a=1&b=2", with or without its leading '?'). On a mistake returns nothing and
// says why.
std::optional<UrlOptions> url_options(std::string_view query, std::string* error);

}  // namespace app
