#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Settings the game reads from the remote configuration service (the ad layer's switches and
// unit ids). Every read names its default; a value of another kind that reads cleanly as the
// asked kind ("5" as an int, 1 as a bool) is taken, anything else gives the default.
class RemoteConfig {
public:
    std::string get_string(std::string_view key, std::string def = "") const;
    int get_int(std::string_view key, int def = 0) const;
    bool get_bool(std::string_view key, bool def = false) const;

    void set_string(std::string_view key, std::string value);
    void set_int(std::string_view key, int value);
    void set_bool(std::string_view key, bool value);
    bool has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

    // Reads a flat JSON object of settings over the current values. A missing file is not an
    // error (false, no log); a file that does not parse or holds something else logs one line
    // and changes nothing; entries that are not strings, numbers or bools are skipped with a line.
    bool load_file(const std::string& path);

private:
    using Value = std::variant<std::string, long long, double, bool>;
    std::map<std::string, Value, std::less<>> values_;
};

// Whether a link may be handed to the system: an http or https address with a host, made only
// of the characters a URL may hold (no spaces, no control characters, nothing a shell or the
// system opener could read as more than one link). `why`, when given, receives the reason.
bool is_openable_url(std::string_view url, std::string* why = nullptr);

// The device and the world outside the game. The window backend or the test sets one on the
// world; without one the world uses the desktop services.
class Services {
public:
    virtual ~Services() = default;

    // Opens an outside link (a store page, the privacy policy) with the system. Refuses, with a
    // log line, anything but a well-formed http or https link. Never waits for the opener.
    bool open_url(const std::string& url);

    // The game asks to end; the main loop ends the run when it sees the request.
    virtual void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    // The screen stays awake while this is on (the backend applies it to the window).
    virtual void keep_screen_on(bool on) { screen_kept_on_ = on; }
    bool screen_kept_on() const { return screen_kept_on_; }
    // Whether the system pointer (the mouse cursor on desktop) is drawn; the backend applies it.
    virtual void set_cursor_visible(bool visible) { cursor_visible_ = visible; }
    bool cursor_visible() const { return cursor_visible_; }

    virtual bool network_reachable() = 0;
    RemoteConfig& remote_config() { return remote_config_; }
    // A short message over the game (a toast on a phone).
    virtual void show_toast(const std::string& message) = 0;

protected:
    // Hands a link that passed the checks to the system.
    virtual bool launch_url(const std::string& url) = 0;

private:
    bool quit_requested_ = false;
    bool screen_kept_on_ = false;
    bool cursor_visible_ = true;
    RemoteConfig remote_config_;
};

// Starts a program with these arguments (argv[0] is looked up in PATH) without a shell and
// without waiting for it. False when it could not be started.
using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
bool spawn_detached(const std::vector<std::string>& argv);

// The desktop: links go to xdg-open as its one argument, the network counts as reachable when
// an interface other than loopback is up, toasts go to the log.
class DesktopServices : public Services {
public:
    explicit DesktopServices(Launcher launcher = spawn_detached) : launcher_(std::move(launcher)) {}
    bool network_reachable() override;
    void show_toast(const std::string& message) override;

protected:
    bool launch_url(const std::string& url) override;

private:
    Launcher launcher_;
};

// For tests: records what the game asked for; nothing leaves the process.
class FakeServices : public Services {
public:
    bool network_reachable() override { return reachable; }
    void show_toast(const std::string& message) override { toasts.push_back(message); }
    void quit() override {
        Services::quit();
        ++quit_calls;
    }

    bool reachable = true;
    // Whether an accepted link counts as opened (a device with no browser answers false).
    bool open_succeeds = true;
    std::vector<std::string> opened_urls;
    std::vector<std::string> toasts;
    int quit_calls = 0;

protected:
    bool launch_url(const std::string& url) override {
        opened_urls.push_back(url);
        return open_succeeds;
    }
};

std::unique_ptr<Services> make_default_services();

}  // namespace engine
