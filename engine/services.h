#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/sequence.h"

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
    // The same for a JSON text (a downloaded override); `source` names it in the log lines.
    bool load_text(const std::string& text, const std::string& source);

private:
    using Value = std::variant<std::string, long long, double, bool>;
    std::map<std::string, Value, std::less<>> values_;
};

// A connectivity check in flight. It never blocks: the game asks again each poll until it is done.
class Ping {
public:
    virtual ~Ping() = default;
    virtual bool is_done() = 0;
    // The round trip in milliseconds once done; -1 when it failed.
    virtual int time_ms() const = 0;
};

// A ping that has already failed (no address, no network, no probe on this device).
class FailedPing : public Ping {
public:
    bool is_done() override { return true; }
    int time_ms() const override { return -1; }
};

struct HttpOptions {
    // The address whose scheme, host and port are the only ones the request may reach, on its
    // first request and after every redirect (the setting it comes from); empty: the request's
    // own address.
    std::string host_of;
    double timeout_seconds = 10;
    // A longer body ends the request as a failure, so a hostile server cannot fill the memory.
    std::size_t max_bytes = 1 << 20;
};

struct HttpResponse {
    bool ok = false;
    long status = 0;
    std::string body;
    // Why it failed, for the log.
    std::string error;
};

// A web request in flight. The client finishes it on its own thread; the game reads the
// response on the main thread once done() says so (a sequence waits for that).
class HttpRequest {
public:
    bool done() const { return done_.load(std::memory_order_acquire); }
    // Only once done().
    const HttpResponse& response() const { return response_; }
    void finish(HttpResponse response) {
        response_ = std::move(response);
        done_.store(true, std::memory_order_release);
    }
    static std::shared_ptr<HttpRequest> failed(std::string error) {
        auto r = std::make_shared<HttpRequest>();
        HttpResponse failure;
        failure.error = std::move(error);
        r->finish(std::move(failure));
        return r;
    }

private:
    std::atomic<bool> done_{false};
    HttpResponse response_;
};

// The wait for a web request's answer. Keep it in a named local and await that
// (`WaitAwaiter answer = wait_for_answer(request); co_await answer;`): GCC 12 destroys a
// temporary that owns a handle twice when it sits inside the co_await expression itself.
WaitAwaiter wait_for_answer(std::shared_ptr<HttpRequest> request);

// A reminder for the desktop's notification service.
struct Notification {
    std::string title;
    std::string text;
    std::string small_icon;
    std::string large_icon;
    std::string payload;
};

// Whether a link may be handed to the system: an http or https address with a host, made only
// of the characters a URL may hold (no spaces, no control characters, nothing a shell or the
// system opener could read as more than one link). `why`, when given, receives the reason.
bool is_openable_url(std::string_view url, std::string* why = nullptr);
// The scheme, host and port of an openable link, lower case with the scheme's own port when it
// names none ("http://127.0.0.1:80"); empty for a link that is not openable. Two links reach
// the same server only when these agree.
std::string url_origin(std::string_view url);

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
    // Where a desktop draws its toasts: the game hands a view of its own (empty: log only).
    void set_toast_view(std::function<void(const std::string&)> view) { toast_view_ = std::move(view); }

    // --- the world outside the game: every one of these answers at once, and without a
    // network, a display or a folder to write to it fails cleanly ---

    // A TCP connect to "address:port" (numbers only, no name lookup), measured.
    virtual std::unique_ptr<Ping> start_ping(const std::string& address);
    // An HTTP or HTTPS GET, on a worker thread.
    virtual std::shared_ptr<HttpRequest> http_get(const std::string& url, HttpOptions options = {});
    // Shows a notification now. False when the device has no notification service.
    virtual bool notify(const Notification& notification);
    // One analytics event with one parameter, kept on this device only.
    virtual void analytics(const std::string& event, const std::string& param, const std::string& value);
    // Saves the screen as a PNG at the end of this frame. False when there is no screen.
    virtual bool capture_screen(const std::string& png_path);
    // Memory of the device in MB; -1 when it cannot be read.
    virtual int total_memory_mb() { return -1; }
    virtual int available_memory_mb() { return -1; }
    // The calendar time, for reminders and the days since the first start (game logic runs on
    // game time; only these two read the clock).
    virtual std::int64_t now_unix_seconds();
    // The game's private folder (caches, the analytics file) and the user's pictures folder,
    // each ending in '/'; empty when there is none.
    virtual std::string data_dir() { return ""; }
    virtual std::string pictures_dir() { return ""; }

protected:
    // Hands a link that passed the checks to the system.
    virtual bool launch_url(const std::string& url) = 0;
    void view_toast(const std::string& message) {
        if (toast_view_) toast_view_(message);
    }

private:
    bool quit_requested_ = false;
    bool screen_kept_on_ = false;
    bool cursor_visible_ = true;
    RemoteConfig remote_config_;
    std::function<void(const std::string&)> toast_view_;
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

    std::unique_ptr<Ping> start_ping(const std::string& address) override;
    std::shared_ptr<HttpRequest> http_get(const std::string& url, HttpOptions options = {}) override;
    bool notify(const Notification& n) override {
        notifications.push_back(n);
        return true;
    }
    void analytics(const std::string& event, const std::string& param, const std::string& value) override {
        events.push_back(event + " " + param + "=" + value);
    }
    bool capture_screen(const std::string& png_path) override {
        captures.push_back(png_path);
        return can_capture;
    }
    int total_memory_mb() override { return total_mb; }
    int available_memory_mb() override { return available_mb; }
    std::int64_t now_unix_seconds() override { return clock; }
    std::string data_dir() override { return data_folder; }
    std::string pictures_dir() override { return pictures_folder; }

    bool reachable = true;
    // The connectivity check: -1 fails, otherwise the round trip it answers with after
    // `ping_polls` polls. Every address asked for is recorded.
    int ping_ms = -1;
    int ping_polls = 0;
    std::vector<std::string> pinged;
    // Web requests go here when set (a test's loopback client); otherwise they fail at once.
    std::function<std::shared_ptr<HttpRequest>(const std::string&, HttpOptions)> web;
    std::vector<std::string> fetched;
    std::vector<Notification> notifications;
    std::vector<std::string> events;
    std::vector<std::string> captures;
    bool can_capture = true;
    int total_mb = 8000;
    int available_mb = 4000;
    std::int64_t clock = 1700000000;
    std::string data_folder;
    std::string pictures_folder;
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
