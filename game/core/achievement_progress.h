#pragma once

#include <string>
#include <string_view>

namespace game {

// A number as the game writes it in traces and texts: the shortest decimal form (10, 7.5, 0.35).
std::string short_number(float value);

// Adds progress to an achievement: its stored progress (a float under its key) grows by
// `progress`, written at once, and the trace reads "achievement KEY P".
void Add_Achievement_Progress(std::string_view key, float progress);

// What a finished dish calls: the game's achievement updater hears it and announces it, or, when
// there is none (a scene played on its own), it goes straight into the saved progress.
void Report_Achievement(std::string_view key, float progress);

}  // namespace game
