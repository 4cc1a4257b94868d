/*
 * Turns the argument list into one Options value, or into a sentence that says what is wrong with
 * it. The walk goes once from left to right, checks each value with the small parsers here or with
 * the game's route code, and stops at the first mistake. Options that exclude each other are
 * refused after the walk. The help text is a separate string, so a new option has to be added both
 * there and in the parser.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/autoplay/route_book.h"
#include "game/autoplay/route_order.h"
#include "game/autoplay/routes_toppings.h"

namespace app {

namespace {

// Accepts a text only when all of it is one number: 12x stops at the x, so ptr is not end.
// from_chars skips no spaces and takes no plus sign, nor a minus sign for an unsigned T, which is
// how a seed of -1 is refused. A number too large for T fails through ec. On failure *out may
// already hold the digits read, so it must not be used then.
template <class T>
bool parse_number(std::string_view text, T* out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *out);
    return ec == std::errc() && ptr == end;
}

// The text is copied because strtod needs a closing zero byte, which a string_view does not
// promise. Zero is refused, since 0 means no limit in Options.
bool parse_seconds(std::string_view text, double* out) {
    std::string s(text);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // 5s is refused because end stops before the s, and 1e999 because it overflows to infinity.
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v) || v <= 0) return false;
    *out = v;
    return true;
}

// 1280x720 splits at index 4 into 1280 and 720. The two outputs are set together or not at all.
bool parse_size(std::string_view text, int* w, int* h) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    int a = 0, b = 0;
    // A second x lands in the right-hand part and fails there: 1280x720x2 leaves 720x2.
    if (!parse_number(text.substr(0, x), &a) || !parse_number(text.substr(x + 1), &b)) return false;
    // The limits themselves pass: 160x90 is accepted, 159x90 is not.
    if (a < 160 || b < 90 || a > 16384 || b > 16384) return false;
    *w = a;
    *h = b;
    return true;
}

}  // namespace

// PK_SOURCE_DIR must be a string literal, as it is joined to the rest by standing beside it.
// Without it the path is relative to the folder the game is started from.
std::string default_assets_dir() {
#ifdef PK_SOURCE_DIR
    return PK_SOURCE_DIR "/assets";
#else
    return "assets";
#endif
}

// main prints this on standard output for --help and on standard error after a mistake. The
// defaults and ranges in it are typed by hand and have to follow Options and the checks in
// parse_options.
std::string usage() {
    return "usage: pasta-kitchen [options]\n"
           "  (no options)        play in a window from the first scene\n"
           "  --headless          no window and no sound; fixed 1/60 s frames as fast as possible\n"
           "  --trace             print load, scene, pref and autoplay lines on standard output\n"
           "  --autoplay ROUTE    play a route by itself (exit 0 when done, 1 when stuck)\n"
           "  --monkey SEED       a random player taps, drags, holds, tilts and presses back, and\n"
           "                      stops at the first fault it sees (exit 4); with --autoplay it acts\n"
           "                      between the route's steps\n"
           "  --shape N           the pasta shape the route chooses (not the book route: its page\n"
           "                      decides)\n"
           "  --ingredient N      the vegetable the route puts into the boiling pot (1-5)\n"
           "  --toppings LIST     the toppings the route puts on the pasta, CATEGORY:CHOICE pairs\n"
           "                      split by commas (categories 1 meat, 2 carrot, 3 corn, 4 capsicum,\n"
           "                      5 onion, 6 tomato), for example 1:2,6:1\n"
           "  --page N            the recipe page the book route cooks (1-6, default 1): its shape,\n"
           "                      packet and toppings; pages 5 and 6 are behind a padlock, and the\n"
           "                      route plays them once by the padlock's video\n"
           "  --mistakes LIST     the book route's steps where it first takes a wrong choice, split by\n"
           "                      commas: shape,boil,beef,carrot,corn,capsicum,onion,tomato; a topping\n"
           "                      named twice takes two wrong pieces before the right topping; the\n"
           "                      shape and the packet are chosen once per dish, so they err once and\n"
           "                      are cooked as chosen; a failed bar is filled again by its video\n"
           "  --match LIST        the order fields the order routes make as ordered: all, none or\n"
           "                      some of shape,boil,beef,carrot,corn,capsicum,onion,tomato\n"
           "  --hurry             the routes tap every coin and bubble they see and press every Next\n"
           "                      the moment it can be touched\n"
           "  --seed N            the seed of every random draw; the parental gate's question and\n"
           "                      keys follow it only when it is given (or with --monkey), else\n"
           "                      they come from the system's entropy, new on every start\n"
           "  --prefs PATH        the settings file (default: the user's data folder)\n"
           "  --max-seconds S     stop after S seconds of game time (exit 3)\n"
           "  --size WxH          window size (default 1280x720)\n"
           "  --fullscreen        start in fullscreen (F11 toggles it)\n"
           "  --scene NAME        start in that scene\n"
           "  --screenshots DIR   save DIR/NAME.png of every scene after 3 s in it\n"
           "  --gallery           page through every sprite (arrow keys)\n"
           "  --assets DIR        where sprites/ and audio/ are\n"
           "  --report-startup    print startup-ms and peak-rss-kb lines\n"
           "  --ad-test-panel     the developer's panel of ad calls over the main menu\n"
           "exit codes: 0 done or quit, 1 the autoplayer got stuck, 2 a mistake on the command line,\n"
           "            3 --max-seconds ran out, 4 the monkey found a fault\n";
}

// An option given twice keeps its last value, and an empty list gives the defaults. Texts are
// copied into the strings of Options, so the result does not need args to stay alive. The parsers
// may write straight into o, because a failure drops it whole.
std::optional<Options> parse_options(std::span<const std::string_view> args, std::string* error) {
    Options o;
    o.assets = default_assets_dir();
    auto fail = [&](std::string why) -> std::optional<Options> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view inline_value;
        bool has_inline = false;
        if (arg.starts_with("--")) {
            // The first equals sign splits, so a value may contain more of them: --prefs=a=b gives
            // a=b.
            auto eq = arg.find('=');
            if (eq != std::string_view::npos) {
                inline_value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                has_inline = true;
            }
        }
        // Takes the text after the equals sign, else the next argument, whatever that looks like.
        // In the second case it moves the loop's own i, so the value is not read again as an
        // option. An empty inline value still counts as given, which is why several options also
        // test v.empty().
        auto value = [&](std::string_view* out) -> bool {
            if (has_inline) {
                *out = inline_value;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            *out = args[++i];
            return true;
        };
        std::string_view v;
        // Returns the complaint for a switch written like --trace=1, or nothing once the switch is
        // set; the check below the chain reports it.
        auto flag = [&](bool* target) -> std::optional<std::string> {
            if (has_inline) return std::string(arg) + " takes no value";
            *target = true;
            return std::nullopt;
        };
        std::optional<std::string> problem;
        if (arg == "--headless") {
            problem = flag(&o.headless);
        } else if (arg == "--trace") {
            problem = flag(&o.trace);
        } else if (arg == "--fullscreen") {
            problem = flag(&o.fullscreen);
        } else if (arg == "--gallery") {
            problem = flag(&o.gallery);
        } else if (arg == "--report-startup") {
            problem = flag(&o.report_startup);
        } else if (arg == "--ad-test-panel") {
            problem = flag(&o.ad_test_panel);
        } else if (arg == "--hurry") {
            problem = flag(&o.hurry);
        } else if (arg == "--help" || arg == "-h") {
            // The walk goes on, so a mistake later in the line comes before the help.
            o.help = true;
        } else if (arg == "--autoplay") {
            if (!value(&v) || v.empty()) return fail("--autoplay needs a route name");
            o.autoplay = v;
        } else if (arg == "--monkey") {
            // Read into a local because an empty o.monkey means no monkey, while 0 is a seed like
            // any other.
            std::uint64_t seed = 0;
            if (!value(&v) || !parse_number(v, &seed)) return fail("--monkey needs a whole number of 0 or more");
            o.monkey = seed;
        } else if (arg == "--shape") {
            if (!value(&v) || !parse_number(v, &o.shape) || o.shape < 0) return fail("--shape needs a whole number");
        } else if (arg == "--ingredient") {
            if (!value(&v) || !parse_number(v, &o.ingredient) || o.ingredient < 1)
                return fail("--ingredient needs a whole number of 1 or more");
        } else if (arg == "--toppings") {
            std::string why;
            // The parse serves here as a check; the text itself is kept and reaches the route
            // through RouteOptions.
            if (!value(&v) || !game::parse_toppings(v, &why))
                return fail("--toppings needs CATEGORY:CHOICE pairs: " + why);
            o.toppings = v;
        } else if (arg == "--match") {
            if (!value(&v) || !game::parse_match(v))
                return fail("--match needs all, none or a list of shape,boil,beef,carrot,corn,capsicum,onion,tomato");
            o.match = v;
        } else if (arg == "--page") {
            if (!value(&v) || !parse_number(v, &o.page) || !game::is_book_page(o.page))
                return fail("--page needs a page of the recipe book, 1 to 6");
        } else if (arg == "--mistakes") {
            std::string why;
            if (!value(&v) || !game::parse_mistakes(v, &why)) return fail("--mistakes needs a list of steps: " + why);
            o.mistakes = v;
        } else if (arg == "--seed") {
            if (!value(&v) || !parse_number(v, &o.seed)) return fail("--seed needs a whole number of 0 or more");
            // Kept apart from the value: --seed 1 equals the default number, yet it also makes
            // run() seed the parental gate's questions.
            o.seed_given = true;
        } else if (arg == "--prefs") {
            if (!value(&v) || v.empty()) return fail("--prefs needs a file path");
            o.prefs = v;
        } else if (arg == "--max-seconds") {
            if (!value(&v) || !parse_seconds(v, &o.max_seconds)) return fail("--max-seconds needs a number above 0");
        } else if (arg == "--size") {
            if (!value(&v) || !parse_size(v, &o.width, &o.height))
                return fail("--size needs WIDTHxHEIGHT, for example 1280x720");
        } else if (arg == "--screenshots") {
            if (!value(&v) || v.empty()) return fail("--screenshots needs a folder");
            o.screenshots = v;
        } else if (arg == "--scene") {
            if (!value(&v) || v.empty()) return fail("--scene needs a scene name");
            o.scene = v;
        } else if (arg == "--assets") {
            if (!value(&v) || v.empty()) return fail("--assets needs a folder");
            o.assets = v;
        } else {
            // value() has not run on this path, so args[i] is still the whole argument as typed,
            // equals part included.
            return fail("unknown option " + std::string(args[i]));
        }
        if (problem) return fail(*problem);
    }
    // Tested after the loop, so the order of the two options does not matter. run() returns from
    // the gallery before it looks at headless or monkey, which would otherwise be ignored without
    // a word.
    if (o.headless && o.gallery) return fail("--gallery needs a window; it cannot run with --headless");
    if (o.gallery && o.monkey) return fail("--monkey plays the game; it cannot run with --gallery");
    return o;
}

}  // namespace app
