#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/services.h"

// The game in a browser tab: the page's answers to what a phone's system would do for the game.
// Links open in a new tab, the network is what the browser says it is, web requests are the
// browser's fetch (only to the addresses the settings name), there are no reminders, and the
// game's folder lives in the browser's persistent storage.
namespace platform::web {

// The game's folder in the browser's storage (mounted and read in by the page before the game
// starts), ending in '/'.
std::string storage_dir();

// Writes the game's folder through to the browser's storage now. The browser stores the whole
// folder in one transaction, so a tab closed meanwhile keeps the last whole copy; a save made
// while one is on its way is written by the next pass.
void sync_storage();

// True once the person has touched, clicked or pressed a key on the page: browsers let sound
// start from then on.
bool user_has_interacted();

// The device's lean from its orientation sensor, in g along the screen's axes (x to the right,
// z with the top edge away from the player); false while the browser reports none.
bool device_lean(float* x, float* z);

// The size of the browser tab in CSS pixels.
void tab_size(int* width, int* height);

// Calls `frame` once per animation frame of the browser until it returns false; returns at once
// (the browser calls back). `frame` runs on the page's own thread, between the browser's tasks.
void run_frames(std::function<bool()> frame);

// While a route plays by itself: gives the browser its turn and comes back on its next
// animation frame.
void wait_next_frame();

// While the page's own touches play a route: gives the browser its turn until the page has
// seen `count` touch events (start, move, end) since it opened, and the one before is through.
void wait_page_touches(int count);

// The same for the orientation sensor: until it reports a lean of `x` g to the side.
void wait_device_lean(float x);

// Tells the page the game has ended (the exit panel's Yes, or a route's end) with this code.
void page_ended(int code);

class WebPlatform : public engine::Services {
public:
    // `data_dir` is the game's folder (ends in '/'), empty for none; `links` false keeps every
    // outside link closed (the monkey taps them all).
    explicit WebPlatform(std::string data_dir, bool links = true);

    bool network_reachable() override;
    void show_toast(const std::string& message) override;
    std::unique_ptr<engine::Ping> start_ping(const std::string& address) override;
    std::shared_ptr<engine::HttpRequest> http_get(const std::string& url, engine::HttpOptions options = {}) override;
    // A tab has no reminders of its own.
    bool notify(const engine::Notification&) override { return false; }
    void analytics(const std::string& event, const std::string& param, const std::string& value) override;
    bool capture_screen(const std::string& png_path) override { return capture_ && capture_(png_path); }
    int total_memory_mb() override;
    // What the game's memory can still grow by: the page's memory limit less what it holds,
    // and no more than the device has where the browser says.
    int available_memory_mb() override;
    std::string data_dir() override { return data_dir_; }
    std::string pictures_dir() override { return ""; }
    std::int64_t now_unix_seconds() override {
        return fixed_clock_ ? fixed_clock_ : engine::Services::now_unix_seconds();
    }

    // A run that must replay exactly (the monkey) reads the same calendar time every time.
    void set_fixed_clock(std::int64_t unix_seconds) { fixed_clock_ = unix_seconds; }
    void set_pictures_off() {}
    void set_screen_capture(std::function<bool(const std::string&)> capture) { capture_ = std::move(capture); }

protected:
    bool launch_url(const std::string& url) override;

private:
    std::string data_dir_;
    bool links_;
    std::function<bool(const std::string&)> capture_;
    std::int64_t fixed_clock_ = 0;
};

}  // namespace platform::web
