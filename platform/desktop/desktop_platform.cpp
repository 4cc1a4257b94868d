/*
 * Carries out the game's system requests on a Linux desktop: notifications through a launched
 * command, analytics as lines in a local file, memory figures from the proc file system and a
 * folder for pictures. Pings and web requests are passed on to the functions that do them. Where
 * something is unavailable, the methods answer with false, -1 or an empty string, or drop the
 * event.
 */
#include "platform/desktop/desktop_platform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log.h"

namespace platform::desktop {

namespace {

// The analytics file starts over beyond this size, so it never grows without end.
constexpr std::uintmax_t kAnalyticsLimit = 1 << 20;

// When the file cannot be opened the text is empty, and meminfo_mb then answers -1.
std::string read_meminfo() {
    std::ifstream in("/proc/meminfo");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int meminfo_mb(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Matches only at the start of the line and with the colon, so a longer key that begins
        // the same way is not taken by mistake.
        if (line.rfind(key + ":", 0) != 0) continue;
        std::istringstream fields(line.substr(key.size() + 1));
        long long kb = -1;
        if (!(fields >> kb) || kb < 0) return -1;
        // Whole megabytes, rounded down: 2048000 kB gives 2000.
        return static_cast<int>(kb / 1024);
    }
    return -1;
}

// The base class gets its copy of the launcher before the member initialiser moves from the
// parameter.
DesktopPlatform::DesktopPlatform(std::string data_dir, engine::Launcher launcher)
    : engine::DesktopServices(launcher), data_dir_(std::move(data_dir)), launcher_(std::move(launcher)) {}

std::unique_ptr<engine::Ping> DesktopPlatform::start_ping(const std::string& address) { return tcp_ping(address); }

std::shared_ptr<engine::HttpRequest> DesktopPlatform::http_get(const std::string& url, engine::HttpOptions options) {
    return curl_get(url, options);
}

bool DesktopPlatform::notify(const engine::Notification& n) {
    // Each text is one argument after "--": nothing in it can become an option or a command.
    return launcher_ && launcher_({"notify-send", "--app-name=Pasta Kitchen", "--", n.title, n.text});
}

void DesktopPlatform::analytics(const std::string& event, const std::string& param, const std::string& value) {
    if (data_dir_.empty()) return;
    std::string path = data_dir_ + "analytics.jsonl";
    std::error_code ec;
    // On a missing file file_size returns the largest possible value, so the error code must be
    // checked too. The size is tested before the append, so the file can pass the limit by one
    // line.
    if (std::filesystem::file_size(path, ec) > kAnalyticsLimit && !ec) std::filesystem::remove(path, ec);
    std::ofstream out(path, std::ios::app);
    if (!out) {
        engine::log_warning("analytics: cannot write " + path);
        return;
    }
    // What happened and when; nothing that names the child or the device.
    nlohmann::json line = {{"time", now_unix_seconds()}, {"event", event}, {"param", param}, {"value", value}};
    // One compact object per line. Invalid UTF-8 is replaced, where the default handler would
    // throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

bool DesktopPlatform::capture_screen(const std::string& png_path) { return capture_ && capture_(png_path); }

int DesktopPlatform::total_memory_mb() { return meminfo_mb(read_meminfo(), "MemTotal"); }

int DesktopPlatform::available_memory_mb() { return meminfo_mb(read_meminfo(), "MemAvailable"); }

std::string DesktopPlatform::pictures_dir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (pictures_off_) return "";
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg && fs::is_directory(xdg, ec))
        return std::string(xdg) + "/";
    const char* home = std::getenv("HOME");
    if (!home || !*home) return "";
    std::string pictures = std::string(home) + "/Pictures";
    // The existing folder is tested first because create_directories returns false when it has
    // nothing to create.
    if (fs::is_directory(pictures, ec) || fs::create_directories(pictures, ec)) return pictures + "/";
    return "";
}

}  // namespace platform::desktop
