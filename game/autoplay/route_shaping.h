#pragma once

#include "game/autoplay/player.h"

namespace game {

// Shapes 4 and 5, from the cutter to the Next button: the cutter is carried onto each place
// and pressed, the piece on the tray is slid to and fro and then shaped by holding its button;
// for penne the two strips are swiped and the knife is drawn down across the marks of each tube.
void play_shape45(Player& player, int shape);

// The noodle machine: the sheet is carried into the slot, the start button pressed, Next tapped.
void play_noodle_machine(Player& player);

// Whatever shaping scene the kitchen has come to for the shape the child chose: the noodle
// machine, or shapes 4 and 5 once the rolling scene has brought them. Nothing for any other scene.
void play_shaping(Player& player, int shape);

}  // namespace game
