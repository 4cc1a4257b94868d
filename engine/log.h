#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The game's diagnostic log. Lines go to standard error unless a sink is set;
// a scene component may switch logging off for its scene.
void log_line(std::string_view line);
void set_log_enabled(bool enabled);
bool log_enabled();
void set_log_sink(std::function<void(std::string_view)> sink);

}  // namespace engine
