#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace test_support {

// Captures the game's log lines for the life of a test.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        engine::set_log_sink([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() { engine::set_log_sink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool mentions(std::string_view text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace test_support
