#pragma once

#include "game/autoplay/player.h"

namespace game {

// Waits for a scene's Next button to come to rest on the screen, then taps it.
void tap_next(Player& player);

// Free mode's shelf game: puts each of the four groceries onto its outline, then taps Next.
void play_shelf_game(Player& player);

// The ingredients and mixing scene, from its first ingredient to its Next button. Some
// containers are poured by tilting the device, the others by a tap; the beater mixes while it
// is held in the bowl and is lifted out once in each pass.
void play_ingredients(Player& player);

// What follows the dish selection in every mode that cooks: the shelf game when free mode
// brought it, then the ingredients scene.
void play_first_kitchen(Player& player);

}  // namespace game
