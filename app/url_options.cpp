/*
 * Turns a page's query into command line arguments: the text is cut at each '&', each pair at its
 * first '=', both halves are decoded, and the key then decides which check applies. Two name
 * tables tell flags from options with a value, while speed and touch fill fields of their own. The
 * first bad value ends the reading and drops what was gathered so far.
 */
#include "app/url_options.h"

#include <array>
#include <charconv>

namespace app {

namespace {

// Options that take no value: "trace=1" (or "trace", "trace=true") turns one on.
constexpr std::array<std::string_view, 3> kFlags = {"trace", "report-startup", "ad-test-panel"};
// Options that take one.
constexpr std::array<std::string_view, 12> kValued = {"autoplay", "monkey",   "shape",       "ingredient",
                                                      "toppings", "match",    "page",        "mistakes",
                                                      "seed",     "scene",    "max-seconds", "size"};
constexpr int kMostSpeed = 600;

template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%3A" and '+' as the browser writes them; a broken escape stays as it is.
std::string decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            // The bounds test needs both digits inside the text, so "%3" at the end is copied as
            // it stands; "%3A" gives 3 * 16 + 10 = 58, a colon.
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 && hex_digit(text[i + 2]) >= 0) {
            out += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<UrlOptions> url_options(std::string_view query, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<UrlOptions> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    UrlOptions out;
    while (!query.empty()) {
        auto amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        // The last pair has no '&', and npos + 1 would wrap to 0 and read the same query again
        // without end.
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (pair.empty()) continue;
        auto eq = pair.find('=');
        // Decoding comes after the split, so an escaped '&' or '=' (%26, %3D) stays part of its
        // key or value.
        std::string key = decode(pair.substr(0, eq));
        bool has_value = eq != std::string_view::npos;
        std::string value = has_value ? decode(pair.substr(eq + 1)) : "";
        if (key == "speed") {
            int n = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The end check refuses "12x", which from_chars alone would read as 12.
            if (ec != std::errc{} || end != value.data() + value.size() || n < 1 || n > kMostSpeed)
                return fail("speed needs a whole number of frames from 1 to " + std::to_string(kMostSpeed));
            out.speed = n;
        } else if (key == "touch") {
            if (value != "0" && value != "false" && !value.empty() && value != "1" && value != "true")
                return fail("touch is 1 or 0");
            out.touch = value != "0" && value != "false";
        } else if (one_of(kFlags, key)) {
            // An off flag adds nothing and takes nothing back: "trace=1&trace=0" still passes
            // --trace.
            if (value == "0" || value == "false") continue;
            if (!value.empty() && value != "1" && value != "true") return fail(key + " is 1 or 0");
            out.args.push_back("--" + key);
        } else if (one_of(kValued, key)) {
            // Only a missing '=' fails here; "seed=" passes on an empty argument.
            if (!has_value) return fail(key + " needs a value");
            out.args.push_back("--" + key);
            out.args.push_back(value);
        } else {
            out.ignored.push_back(key);
        }
    }
    return out;
}

}  // namespace app
