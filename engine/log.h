#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// How much a log line matters. A notice tells what happened; a warning, that something went
// wrong and the game took care of it (a corrupt settings file moved aside, no sound device);
// an error, a fault someone should fix (a script that threw, a wiring fault, a broken asset).
enum class LogLevel { Notice, Warning, Error };

// The game's diagnostic log. Lines go to standard error unless a sink is set;
// a scene component may switch logging off for its scene.
void log_line(std::string_view line);
void log_warning(std::string_view line);
void log_error(std::string_view line);
void log(LogLevel level, std::string_view line);
void set_log_enabled(bool enabled);
bool log_enabled();
void set_log_sink(std::function<void(std::string_view)> sink);
// Hears every line with its level, even while logging is switched off, whatever the sink
// (the monkey stops at the first error).
void set_log_watcher(std::function<void(LogLevel, std::string_view)> watcher);

}  // namespace engine
