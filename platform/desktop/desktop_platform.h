#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/services.h"

// The desktop's own answers to what a phone's system would do for the game: the connectivity
// check, web requests, notifications, the analytics file, the screen capture and the memory
// facts. Everything here is offline-first: an empty address fails at once.
namespace platform::desktop {

// A TCP connect to "a.b.c.d:port" or "[v6]:port", never blocking; names are not looked up (a
// lookup could hang the game). An empty or malformed address fails at once.
std::unique_ptr<engine::Ping> tcp_ping(const std::string& address);

// An HTTP or HTTPS GET with libcurl on a worker thread: only http and https (also after a
// redirect), certificates checked, the time-out and the size limit of the options.
std::shared_ptr<engine::HttpRequest> curl_get(const std::string& url, engine::HttpOptions options);

// The lines of /proc/meminfo-like text: the value in MB of a "Key:   123 kB" line, or -1.
int meminfo_mb(const std::string& text, const std::string& key);

class DesktopPlatform : public engine::DesktopServices {
public:
    // `data_dir` is the game's private folder (ends in '/'), empty for none.
    explicit DesktopPlatform(std::string data_dir, engine::Launcher launcher = engine::spawn_detached);

    std::unique_ptr<engine::Ping> start_ping(const std::string& address) override;
    std::shared_ptr<engine::HttpRequest> http_get(const std::string& url, engine::HttpOptions options = {}) override;
    bool notify(const engine::Notification& notification) override;
    void analytics(const std::string& event, const std::string& param, const std::string& value) override;
    bool capture_screen(const std::string& png_path) override;
    int total_memory_mb() override;
    int available_memory_mb() override;
    std::string data_dir() override { return data_dir_; }
    std::string pictures_dir() override;

    std::int64_t now_unix_seconds() override {
        return fixed_clock_ ? fixed_clock_ : engine::DesktopServices::now_unix_seconds();
    }
    // A run that must replay exactly (the monkey) reads the same calendar time every time.
    void set_fixed_clock(std::int64_t unix_seconds) { fixed_clock_ = unix_seconds; }

    // A run that must leave nothing behind (the monkey) saves no pictures either.
    void set_pictures_off() { pictures_off_ = true; }

    // The window hands over its screenshot; without one there is nothing to capture.
    void set_screen_capture(std::function<bool(const std::string&)> capture) { capture_ = std::move(capture); }

private:
    std::string data_dir_;
    engine::Launcher launcher_;
    std::function<bool(const std::string&)> capture_;
    std::int64_t fixed_clock_ = 0;
    bool pictures_off_ = false;
};

}  // namespace platform::desktop
