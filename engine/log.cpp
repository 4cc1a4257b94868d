#include "engine/log.h"

#include <cstdio>

namespace engine {

namespace {
bool g_enabled = true;
std::function<void(std::string_view)> g_sink;
}  // namespace

void log_line(std::string_view line) {
    if (!g_enabled) return;
    if (g_sink) {
        g_sink(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void set_log_enabled(bool enabled) { g_enabled = enabled; }
bool log_enabled() { return g_enabled; }
void set_log_sink(std::function<void(std::string_view)> sink) { g_sink = std::move(sink); }

}  // namespace engine
