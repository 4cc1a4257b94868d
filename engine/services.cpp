/*
 * Vets links before the platform opens them, starts desktop programs, gives the answers of a
 * device that lacks a service, and keeps remote settings as typed values. A link passes from
 * open_url through is_openable_url to launch_url, so a launcher reached this way sees only
 * accepted links. The spawn code shares one list of child process ids: each start adds to it and
 * the next start clears out those that ended. Remote settings are merged from JSON into one map,
 * and a getter returns the caller's default when a value is absent or does not convert.
 */
#include "engine/services.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/json_depth.h"
#include "engine/log.h"

// POSIX asks the program to declare this itself; it is passed on so that a started program
// inherits the game's environment.
extern char** environ;

namespace engine {

namespace {

// A link shown in the log: anything unprintable is escaped, so a hostile link cannot forge lines.
std::string printable(std::string_view text) {
    std::string out;
    // The limit counts input bytes, and each escaped byte grows to four characters: a newline
    // becomes \x0a. The unsigned type keeps bytes from 0x80 up positive, so they take the escape
    // branch with two hex digits.
    for (unsigned char c : text.substr(0, 200)) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    if (text.size() > 200) out += "...";
    return out;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The characters a URL may hold as they are (RFC 3986: unreserved, reserved, and % escapes).
bool url_char(unsigned char c) {
    if (std::isalnum(c)) return true;
    // strchr also matches the terminating null of its list, so a null byte has to be ruled out
    // separately.
    return std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr && c != '\0';
}

#ifndef __EMSCRIPTEN__
std::vector<pid_t>& launched() {
    static std::vector<pid_t> pids;
    return pids;
}

// Collects openers that have finished, so they do not linger as zombies; never blocks.
void reap_launched() {
    auto& pids = launched();
    // waitpid gives 0 while the child still runs, its id once collected and -1 on an error. The
    // last two both drop the entry, since there is nothing left to wait for.
    std::erase_if(pids, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}
#endif

}  // namespace

// --- links ---

bool is_openable_url(std::string_view url, std::string* why) {
    auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    constexpr std::size_t kMaxLength = 4096;
    if (url.size() > kMaxLength) return refuse("it is too long");
    // Control characters and spaces would fail url_char too; they are tested first to get a reason
    // of their own.
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) return refuse("it holds a control character");
        if (c == ' ') return refuse("it holds a space");
        if (!url_char(c)) return refuse("it holds a character a link cannot hold");
    }
    std::size_t after_scheme;
    if (starts_with_nocase(url, "https://"))
        after_scheme = 8;
    else if (starts_with_nocase(url, "http://"))
        after_scheme = 7;
    else
        return refuse("only http and https links are opened");
    std::string_view rest = url.substr(after_scheme);
    // With no path, query or fragment this is npos, and substr then takes all the rest.
    std::size_t host_end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, host_end);
    // User information may precede the host, so the host starts after the last '@': "me@abc:80"
    // gives "abc:80". A host that begins with ':' is a port alone and is refused.
    std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (host.empty() || host[0] == ':') return refuse("it names no host");
    return true;
}

// Builds a normal form that can be compared as text: an http link to host Abc with port 0080 gives
// host abc and port 80. An empty result means the link has no usable origin, so two empty results
// must not be taken for a match.
std::string url_origin(std::string_view url) {
    constexpr auto npos = std::string_view::npos;
    if (!is_openable_url(url)) return "";
    bool https = starts_with_nocase(url, "https://");
    std::string_view rest = url.substr(https ? 8 : 7);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (std::size_t at = authority.rfind('@'); at != npos) authority = authority.substr(at + 1);
    // A bracketed IPv6 host holds colons of its own; the port comes after the bracket.
    bool bracketed = authority.starts_with('[');
    if (bracketed && authority.find(']') == npos) return "";
    // For "[::1]:8080" the search starts at the bracket and finds the colon at index 5, leaving
    // "[::1]" as host and "8080" as port.
    std::size_t colon = authority.find(':', bracketed ? authority.find(']') : 0);
    std::string host(authority.substr(0, colon));
    std::string_view port = colon == npos ? std::string_view() : authority.substr(colon + 1);
    if (port.find_first_not_of("0123456789") != npos) return "";
    // Leading zeros name the same port.
    while (port.size() > 1 && port[0] == '0') port.remove_prefix(1);
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (host.empty()) return "";
    std::string origin = https ? "https://" : "http://";
    // The scheme's default port is written out, so a link that omits it and one that states it
    // give the same origin.
    return origin + host + ":" + (port.empty() ? std::string(https ? "443" : "80") : std::string(port));
}

bool Services::open_url(const std::string& url) {
    std::string why;
    if (!is_openable_url(url, &why)) {
        log_error("open_url: refused '" + printable(url) + "': " + why);
        return false;
    }
    return launch_url(url);
}

// --- desktop ---

bool spawn_detached(const std::vector<std::string>& argv) {
#ifdef __EMSCRIPTEN__
    // A browser page starts no programs (its own services open links in a tab).
    log_warning("could not start " + printable(argv.empty() ? "" : argv[0]) + ": a page starts no programs");
    return false;
#else
    // Runs before anything is started, so finished children are collected at each launch without a
    // signal handler.
    reap_launched();
    if (argv.empty()) return false;
    std::vector<char*> args;
    // These pointers borrow from argv, which outlives the spawn call; the list must end with a
    // null pointer.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The opener starts with plain signal handling, whatever the game has blocked or ignored.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attr, &signals);
    // The dispositions of SIGKILL and SIGSTOP cannot be changed, so they are left out of the set
    // to reset.
    sigfillset(&signals);
    sigdelset(&signals, SIGKILL);
    sigdelset(&signals, SIGSTOP);
    posix_spawnattr_setsigdefault(&attr, &signals);
    // Without these flags the mask and the default set stored above would be ignored.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    // Looks the program up in PATH and returns the error number instead of setting errno. Success
    // says only that the child was started; its exit status is never examined.
    int err = posix_spawnp(&pid, args[0], nullptr, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (err != 0) {
        log_warning("could not start " + printable(argv[0]) + ": " + std::strerror(err));
        return false;
    }
    launched().push_back(pid);
    return true;
#endif
}

// The link travels as an argument of its own, so characters such as '&' and ';' are not joined
// into a command line. An empty launcher_ yields false.
bool DesktopServices::launch_url(const std::string& url) { return launcher_ && launcher_({"xdg-open", url}); }

bool DesktopServices::network_reachable() {
#ifdef __EMSCRIPTEN__
    // Only the page knows (its own services ask the browser).
    return false;
#else
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool up = false;
    // One interface that is up and not loopback is enough. No traffic is sent, so true does not
    // prove that a given server answers.
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) up = (i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK);
    ::freeifaddrs(list);
    return up;
#endif
}

void DesktopServices::show_toast(const std::string& message) {
    log_line("toast: " + message);
    view_toast(message);
}

// --- what a device without these services answers ---

std::unique_ptr<Ping> Services::start_ping(const std::string&) { return std::make_unique<FailedPing>(); }

std::shared_ptr<HttpRequest> Services::http_get(const std::string&, HttpOptions) {
    return HttpRequest::failed("no web client on this device");
}

bool Services::notify(const Notification&) { return false; }

void Services::analytics(const std::string&, const std::string&, const std::string&) {}

bool Services::capture_screen(const std::string&) { return false; }

// This is wall-clock time, which can jump when the system clock is set, so it does not suit
// measuring durations.
std::int64_t Services::now_unix_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace {

// The fake's connectivity check: answers after a set number of polls.
class ScriptedPing : public Ping {
public:
    ScriptedPing(int ms, int polls) : ms_(ms), polls_left_(polls) {}
    // Each call uses up one poll: with 2 polls the first two calls answer false and the third
    // true, and later calls stay true.
    bool is_done() override { return polls_left_-- <= 0; }
    int time_ms() const override { return ms_; }

private:
    int ms_;
    int polls_left_;
};

}  // namespace

std::unique_ptr<Ping> FakeServices::start_ping(const std::string& address) {
    pinged.push_back(address);
    return std::make_unique<ScriptedPing>(ping_ms, ping_polls);
}

// The address is recorded before the answer is chosen, so failed requests show up in fetched as
// well.
std::shared_ptr<HttpRequest> FakeServices::http_get(const std::string& url, HttpOptions options) {
    fetched.push_back(url);
    if (web) return web(url, options);
    return HttpRequest::failed("the test serves no web");
}

WaitAwaiter wait_for_answer(std::shared_ptr<HttpRequest> request) {
    // The predicate shares ownership, keeping the request alive through the wait even if the
    // caller drops its own pointer. The request must not be null.
    return wait_until([request = std::move(request)] { return request->done(); });
}

std::unique_ptr<Services> make_default_services() { return std::make_unique<DesktopServices>(); }

// --- remote configuration ---

std::string RemoteConfig::get_string(std::string_view key, std::string def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // Doubles go through the JSON writer because std::to_string would turn 0.5 into "0.500000";
    // bools have their own branch, or they would read as "1" and "0".
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, double>)
                return nlohmann::json(v).dump();
            else
                return std::to_string(v);
        },
        it->second);
}

int RemoteConfig::get_int(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    long long n = 0;
    if (const long long* i = std::get_if<long long>(&it->second)) {
        n = *i;
    } else if (const std::string* s = std::get_if<std::string>(&it->second)) {
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), n);
        // The whole string must be a number: "12" converts, while "12px" and " 12" give the
        // default.
        if (ec != std::errc() || end != s->data() + s->size()) return def;
    } else {
        return def;
    }
    // Stored integers are wider than int, so 3000000000 gives the default instead of being cut
    // down.
    return n >= INT_MIN && n <= INT_MAX ? static_cast<int>(n) : def;
}

// Any non-zero integer counts as true, but strings must match exactly: "TRUE" gives the default,
// as does a double.
bool RemoteConfig::get_bool(std::string_view key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    if (const long long* i = std::get_if<long long>(&it->second)) return *i != 0;
    if (const std::string* s = std::get_if<std::string>(&it->second)) {
        if (*s == "true" || *s == "1") return true;
        if (*s == "false" || *s == "0") return false;
    }
    return def;
}

void RemoteConfig::set_string(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}
void RemoteConfig::set_int(std::string_view key, int value) {
    // Widened because the getters look for long long, the one integer type the loader stores too.
    values_.insert_or_assign(std::string(key), static_cast<long long>(value));
}
void RemoteConfig::set_bool(std::string_view key, bool value) { values_.insert_or_assign(std::string(key), value); }

bool RemoteConfig::load_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened is reported only through the result, without a log line, and
    // leaves the settings as they were.
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    return load_text(text.str(), path);
}

bool RemoteConfig::load_text(const std::string& text, const std::string& path) {
    // Remote settings are plain values at the top; a body nested far deeper is broken or hostile.
    constexpr int kMaxDepth = 8;
    // Checked on the raw text, before the parser has to work through the nesting.
    if (nested_deeper_than(text, kMaxDepth)) {
        log_error("remote config: " + path + " is nested deeper than " + std::to_string(kMaxDepth) +
                  " levels; using the defaults");
        return false;
    }
    // The false argument turns off exceptions, so malformed text comes back as a discarded value.
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log_error("remote config: " + path + " is not a JSON object of settings; using the defaults");
        return false;
    }
    // Entries merge over existing settings, and keys not named here keep their values. An
    // unsupported entry is skipped while the rest still load. An integer above LLONG_MAX falls
    // through to double, and 1.0 is stored as a double too, so get_int answers both with its
    // default.
    for (const auto& [key, v] : root.items()) {
        if (v.is_string())
            values_.insert_or_assign(key, v.get<std::string>());
        else if (v.is_boolean())
            values_.insert_or_assign(key, v.get<bool>());
        else if (v.is_number_integer() && !(v.is_number_unsigned() && v.get<std::uint64_t>() > LLONG_MAX))
            values_.insert_or_assign(key, v.get<long long>());
        else if (v.is_number())
            values_.insert_or_assign(key, v.get<double>());
        else
            log_error("remote config: " + path + ": skipped '" + key + "', not a string, number or bool");
    }
    return true;
}

}  // namespace engine
