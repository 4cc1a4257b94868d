#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// The trace lines of a scene change: asked for, then built.
inline std::string load_line(std::string_view scene) { return "load " + std::string(scene); }
inline std::string scene_line(std::string_view scene) { return "scene " + std::string(scene); }

// The lines appear in the trace in this order (other lines may come between).
inline bool traced_in_order(const std::vector<std::string>& trace, const std::vector<std::string>& lines) {
    auto at = trace.begin();
    for (const auto& line : lines) {
        at = std::find(at, trace.end(), line);
        if (at == trace.end()) return false;
        ++at;
    }
    return true;
}

}  // namespace test_support
