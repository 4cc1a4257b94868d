#pragma once

#include <string_view>

namespace game {

// Adds progress to an achievement: its stored progress (a float under its key) grows by
// `progress`, written at once. The achievement list and its notifications read it from there.
void Add_Achievement_Progress(std::string_view key, float progress);

}  // namespace game
