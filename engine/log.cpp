/*
 * Offers each line to the watcher first, then, while logging is on, writes it to one place: the
 * sink if one is set, else standard error. The three slots below are shared by the whole program.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {

namespace {
bool g_enabled = true;
std::function<void(std::string_view)> g_sink;
std::function<void(LogLevel, std::string_view)> g_watcher;
}  // namespace

void log(LogLevel level, std::string_view line) {
    if (g_watcher) g_watcher(level, line);
    if (!g_enabled) return;
    if (g_sink) {
        g_sink(line);
        return;
    }
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void log_line(std::string_view line) { log(LogLevel::Notice, line); }
void log_warning(std::string_view line) { log(LogLevel::Warning, line); }
void log_error(std::string_view line) { log(LogLevel::Error, line); }

void set_log_enabled(bool enabled) { g_enabled = enabled; }
bool log_enabled() { return g_enabled; }
void set_log_sink(std::function<void(std::string_view)> sink) { g_sink = std::move(sink); }
void set_log_watcher(std::function<void(LogLevel, std::string_view)> watcher) { g_watcher = std::move(watcher); }

}  // namespace engine
