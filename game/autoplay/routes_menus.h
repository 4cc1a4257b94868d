#pragma once

#include "game/autoplay/player.h"
#include "game/core/game_manager.h"

namespace game {

// From the splash to the main menu, accepting the privacy panel on a first start.
void play_to_main_menu(Player& player);

// Taps Accept on the consent panel and answers the parental gate that follows, as a parent
// does: the digits are read from the gate's question on the screen.
void accept_consent(Player& player);
// Answers the parental gate that is asking now, from its question on the screen.
void answer_parental_gate(Player& player);

// From the splash through the main menu (accepting the privacy panel on a first start), its Play
// button and the loading screen, to the mode selection.
void play_to_mode_selection(Player& player);

// Picks the mode on the mode selection and goes on through its loading screen: free mode to the
// dish selection, order mode to the order scene, book mode into the recipe book (opening its
// padlock first when it is still locked), where the child leafs through the pages and cooks
// recipe `recipe_page`, on to the dish selection. A page behind a padlock is played once by
// the padlock's video.
void play_mode(Player& player, Mode mode, int recipe_page = 1);

// The two together: from the splash to the screen the mode leads to.
void play_to_dish_selection(Player& player, Mode mode, int recipe_page = 1);

// Taps pasta shape `shape` (1 to 6) on the dish selection and waits for the next scene: the
// shelf game in free mode, the ingredients scene otherwise.
void choose_shape(Player& player, Mode mode, int shape);

}  // namespace game
