#include "platform/web/web_platform.h"

#include <emscripten.h>
#include <emscripten/heap.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/log.h"

// The page's side of the services. Module.pk (set up by the page before the game starts) keeps
// what the page learns on its own: the first touch, the orientation sensor, the storage state.

// clang-format off
EM_JS(int, pk_web_online, (), {
    return (typeof navigator === "undefined" || navigator.onLine !== false) ? 1 : 0;
});

EM_JS(int, pk_web_interacted, (), {
    if (Module.pk && Module.pk.interacted) return 1;
    if (typeof navigator !== "undefined" && navigator.userActivation && navigator.userActivation.hasBeenActive) return 1;
    return 0;
});

EM_JS(int, pk_web_lean, (float* x, float* z), {
    var t = Module.pk && Module.pk.tilt;
    if (!t) return 0;
    HEAPF32[x >> 2] = t.x;
    HEAPF32[z >> 2] = t.z;
    return 1;
});

EM_JS(void, pk_web_tab_size, (int* w, int* h), {
    HEAP32[w >> 2] = Math.max(1, Math.round(window.innerWidth));
    HEAP32[h >> 2] = Math.max(1, Math.round(window.innerHeight));
});

EM_JS(void, pk_web_sync, (), {
    if (Module.pk && Module.pk.syncStorage) Module.pk.syncStorage();
});

EM_JS(void, pk_web_ended, (int code), {
    if (Module.pk && Module.pk.ended) Module.pk.ended(code);
});

EM_JS(int, pk_web_device_memory_gb, (), {
    return (typeof navigator !== "undefined" && navigator.deviceMemory) ? Math.round(navigator.deviceMemory) : -1;
});

EM_JS(void, pk_web_open, (const char* url), {
    // A new tab that knows nothing of the game"s page.
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

// Once per animation frame, until the frame asks to stop.
EM_ASYNC_JS(void, pk_web_next_frame, (), {
    await new Promise(function(resolve) { requestAnimationFrame(function() { resolve(); }); });
});

// Until the page has counted `count` touch events (loader.js counts them after the canvas has
// had each one, so SDL has it queued).
EM_ASYNC_JS(void, pk_web_wait_touches, (int count), {
    var pk = Module.pk;
    if (!pk || pk.touchEvents >= count) return;
    await new Promise(function(resolve) { pk.touchWaiter = {count: count, resolve: resolve}; });
});

// Until the orientation sensor's lean to the side is within a hair of `x`, frame by frame.
EM_ASYNC_JS(void, pk_web_wait_lean, (float x), {
    var pk = Module.pk;
    if (!pk) return;
    while (!pk.tilt || Math.abs(pk.tilt.x - x) > 0.02) {
        await new Promise(function(resolve) { requestAnimationFrame(function() { resolve(); }); });
    }
});

// A GET with the browser's fetch: no cookies, no referrer, a time-out and a size limit. The
// answer comes back through pk_web_fetch_done.
EM_JS(void, pk_web_fetch, (int id, const char* url_c, double timeout_ms, double max_bytes), {
    var url = UTF8ToString(url_c);
    var done = function(status, bytes, error) {
        var n = bytes ? bytes.length : 0;
        var data = n ? _malloc(n) : 0;
        if (n) HEAPU8.set(bytes, data);
        var len = lengthBytesUTF8(error) + 1;
        var err = _malloc(len);
        stringToUTF8(error, err, len);
        Module._pk_web_fetch_done(id, status, data, n, err);
        if (data) _free(data);
        _free(err);
    };
    var abort = new AbortController();
    var timer = setTimeout(function() { abort.abort(); }, timeout_ms);
    fetch(url, {credentials: "omit", referrerPolicy: "no-referrer", redirect: "follow", signal: abort.signal})
        .then(function(response) {
            if (!/^https?:/.test(response.url || url)) throw new Error("redirected away from http");
            var reader = response.body.getReader();
            var parts = [];
            var total = 0;
            var pump = function() {
                return reader.read().then(function(r) {
                    if (r.done) {
                        var all = new Uint8Array(total);
                        var at = 0;
                        parts.forEach(function(p) { all.set(p, at); at += p.length; });
                        clearTimeout(timer);
                        done(response.status, all, response.ok ? "" : "HTTP " + response.status);
                        return;
                    }
                    total += r.value.length;
                    if (total > max_bytes) { abort.abort(); throw new Error("the answer is longer than " + max_bytes + " bytes"); }
                    parts.push(r.value);
                    return pump();
                });
            };
            return pump();
        })
        .catch(function(e) {
            clearTimeout(timer);
            done(0, null, abort.signal.aborted && !String(e && e.message).includes("longer") ? "timed out" : String(e && e.message || e));
        });
});

// A connectivity check: the time until the address answers at all (an opaque answer counts).
EM_JS(void, pk_web_ping, (int id, const char* address), {
    var started = performance.now();
    var abort = new AbortController();
    var timer = setTimeout(function() { abort.abort(); }, 10000);
    var finish = function(ms) { clearTimeout(timer); Module._pk_web_ping_done(id, ms); };
    fetch("http://" + UTF8ToString(address) + "/", {mode: "no-cors", cache: "no-store", credentials: "omit", referrerPolicy: "no-referrer", signal: abort.signal})
        .then(function() { finish(Math.max(0, Math.round(performance.now() - started))); })
        .catch(function() { finish(-1); });
});
// clang-format on

namespace platform::web {

namespace {

// The analytics file starts over beyond this size, so it never grows without end.
constexpr std::uintmax_t kAnalyticsLimit = 1 << 20;

std::map<int, std::shared_ptr<engine::HttpRequest>>& requests_in_flight() {
    static std::map<int, std::shared_ptr<engine::HttpRequest>> requests;
    return requests;
}

class WebPing : public engine::Ping {
public:
    bool is_done() override { return done_; }
    int time_ms() const override { return ms_; }
    void finish(int ms) {
        ms_ = ms;
        done_ = true;
    }

private:
    bool done_ = false;
    int ms_ = -1;
};

std::map<int, WebPing*>& pings_in_flight() {
    static std::map<int, WebPing*> pings;
    return pings;
}

int next_id() {
    static int id = 0;
    return ++id;
}

// "a.b.c.d:port" or "[v6]:port": numbers only, as on the desktop (no name to look up).
bool is_numeric_address(const std::string& address) {
    if (address.empty() || address.size() > 64) return false;
    auto colon = address.rfind(':');
    if (colon == std::string::npos || colon + 1 == address.size()) return false;
    for (std::size_t i = colon + 1; i < address.size(); ++i)
        if (address[i] < '0' || address[i] > '9') return false;
    for (std::size_t i = 0; i < colon; ++i) {
        char c = address[i];
        bool ok = (c >= '0' && c <= '9') || c == '.' || c == ':' || c == '[' || c == ']' || (c >= 'a' && c <= 'f') ||
                  (c >= 'A' && c <= 'F');
        if (!ok) return false;
    }
    return true;
}

std::function<bool()>& frame_function() {
    static std::function<bool()> fn;
    return fn;
}

void one_frame() {
    if (!frame_function()()) emscripten_cancel_main_loop();
}

}  // namespace

std::string storage_dir() { return "/pk-data/"; }

void sync_storage() { pk_web_sync(); }

bool user_has_interacted() { return pk_web_interacted() != 0; }

bool device_lean(float* x, float* z) { return pk_web_lean(x, z) != 0; }

void tab_size(int* width, int* height) { pk_web_tab_size(width, height); }

void run_frames(std::function<bool()> frame) {
    frame_function() = std::move(frame);
    // 0 frames a second: the browser's animation frames pace the game.
    emscripten_set_main_loop(one_frame, 0, 0);
}

void wait_next_frame() { pk_web_next_frame(); }

void wait_page_touches(int count) { pk_web_wait_touches(count); }

void wait_device_lean(float x) { pk_web_wait_lean(x); }

void page_ended(int code) { pk_web_ended(code); }

WebPlatform::WebPlatform(std::string data_dir, bool links) : data_dir_(std::move(data_dir)), links_(links) {}

bool WebPlatform::network_reachable() { return pk_web_online() != 0; }

void WebPlatform::show_toast(const std::string& message) {
    engine::log_line("toast: " + message);
    view_toast(message);
}

std::unique_ptr<engine::Ping> WebPlatform::start_ping(const std::string& address) {
    if (!is_numeric_address(address) || !network_reachable()) return std::make_unique<engine::FailedPing>();
    auto ping = std::make_unique<WebPing>();
    int id = next_id();
    pings_in_flight()[id] = ping.get();
    pk_web_ping(id, address.c_str());
    // The game drops a check it stopped waiting for; its answer then finds no one.
    struct Owned : engine::Ping {
        Owned(std::unique_ptr<WebPing> p, int i) : ping(std::move(p)), id(i) {}
        ~Owned() override { pings_in_flight().erase(id); }
        bool is_done() override { return ping->is_done(); }
        int time_ms() const override { return ping->time_ms(); }
        std::unique_ptr<WebPing> ping;
        int id;
    };
    return std::make_unique<Owned>(std::move(ping), id);
}

std::shared_ptr<engine::HttpRequest> WebPlatform::http_get(const std::string& url, engine::HttpOptions options) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
        return engine::HttpRequest::failed(url.empty() ? "no address set" : "only http and https addresses are fetched");
    if (!network_reachable()) return engine::HttpRequest::failed("the browser reports no network");
    auto request = std::make_shared<engine::HttpRequest>();
    int id = next_id();
    requests_in_flight()[id] = request;
    pk_web_fetch(id, url.c_str(), options.timeout_seconds * 1000, double(options.max_bytes));
    return request;
}

void WebPlatform::analytics(const std::string& event, const std::string& param, const std::string& value) {
    if (data_dir_.empty()) return;
    std::string path = data_dir_ + "analytics.jsonl";
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) > kAnalyticsLimit && !ec) std::filesystem::remove(path, ec);
    std::ofstream out(path, std::ios::app);
    if (!out) return;
    // What happened and when; nothing that names the child or the device.
    nlohmann::json line = {{"time", now_unix_seconds()}, {"event", event}, {"param", param}, {"value", value}};
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

int WebPlatform::total_memory_mb() {
    int gb = pk_web_device_memory_gb();
    return gb > 0 ? gb * 1024 : -1;
}

int WebPlatform::available_memory_mb() {
    // In MB throughout: the device's size in bytes does not fit the page's 32-bit sizes.
    constexpr std::size_t kMb = 1024 * 1024;
    std::int64_t held = std::int64_t(emscripten_get_heap_size() / kMb);
    std::int64_t limit = std::int64_t(emscripten_get_heap_max() / kMb);
    int device_mb = total_memory_mb();
    if (device_mb > 0) limit = std::min<std::int64_t>(limit, device_mb);
    return int(std::max<std::int64_t>(limit - held, 0));
}

bool WebPlatform::launch_url(const std::string& url) {
    if (!links_) {
        engine::log_line("monkey: not opening " + url);
        return false;
    }
    pk_web_open(url.c_str());
    return true;
}

}  // namespace platform::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void pk_web_fetch_done(int id, int status, const char* data, int size, const char* error) {
    auto& requests = platform::web::requests_in_flight();
    auto it = requests.find(id);
    if (it == requests.end()) return;
    engine::HttpResponse response;
    response.status = status;
    response.ok = status >= 200 && status < 300 && error && !*error;
    if (data && size > 0) response.body.assign(data, std::size_t(size));
    if (error) response.error = error;
    it->second->finish(std::move(response));
    requests.erase(it);
}

EMSCRIPTEN_KEEPALIVE void pk_web_ping_done(int id, int ms) {
    auto& pings = platform::web::pings_in_flight();
    auto it = pings.find(id);
    if (it == pings.end()) return;
    it->second->finish(ms);
    pings.erase(it);
}
}
