#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace test_support {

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
