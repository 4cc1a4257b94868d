#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace test_support {

// Captures the game's log lines for the life of a test, and which of them were warnings and
// errors.
struct LogCapture {
    std::vector<std::string> lines;
    std::vector<std::string> warnings, errors;
    LogCapture() {
        engine::set_log_sink([this](std::string_view l) { lines.emplace_back(l); });
        engine::set_log_watcher([this](engine::LogLevel level, std::string_view l) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(l);
            if (level == engine::LogLevel::Error) errors.emplace_back(l);
        });
    }
    ~LogCapture() {
        engine::set_log_sink(nullptr);
        engine::set_log_watcher(nullptr);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool mentions(std::string_view text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace test_support
