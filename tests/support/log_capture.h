#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace test_support {

// The notices of the ad layer, the gate and the reminders: one line for each thing they decide,
// part of every run that starts at the splash; not faults.
inline bool is_ad_layer_notice(std::string_view line) {
    for (std::string_view prefix : {"ads: ", "house ads: ", "parental gate: ", "reminders: "})
        if (line.substr(0, prefix.size()) == prefix) return true;
    return false;
}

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
