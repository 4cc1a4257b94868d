#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "game/autoplay/player.h"

namespace game {

// The coins a route taps: the coin bubbles rising through a kitchen and the big coins of the
// level-complete shower. Every tap on one that pays is traced "autoplay coin" first, so a trace
// shows one "coin +1 tap" for each.

// Whether a tap on it now pays a coin: an unpopped coin bubble, a big coin not yet tapped.
bool pays_when_tapped(const engine::GameObject& thing);
// A bubble of any kind not yet popped, or a big coin not yet tapped, that a press would reach
// now; nothing when there is none.
engine::Ref<engine::GameObject> coin_or_bubble_in_reach(Player& player);
// Taps it where it is, saying "autoplay coin" first when the tap pays.
void tap_coin(Player& player, engine::GameObject& thing);

}  // namespace game
