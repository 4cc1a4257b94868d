#pragma once

namespace game {

// Registers every autoplay route of the game (each scene group adds its own).
void register_all_routes();

}  // namespace game
