#pragma once

#include "game/autoplay/player.h"

namespace game {

// Until the object is on screen, at rest, and can be touched.
engine::Ref<engine::GameObject> wait_ready(Player& player, std::string_view name);
// Until the Next button (or another that slides in the same way) has come all the way in, then
// taps it; traced as "autoplay STEP".
void tap_next(Player& player, std::string_view button = "Next_Btn", std::string_view step = "next");

// Free mode's shelf game: puts each of the four groceries onto its outline, then taps Next.
void play_shelf_game(Player& player);

// The ingredients and mixing scene, from its first ingredient to its Next button. Some
// containers are poured by tilting the device, the others by a tap; the beater mixes while it
// is held in the bowl and is lifted out once in each pass.
void play_ingredients(Player& player);

// What follows the dish selection in every mode that cooks: the shelf game when free mode
// brought it, the ingredients scene, then rolling and the cutters.
void play_first_kitchen(Player& player);

}  // namespace game
