#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The child player's routes: child_free, child_order, child_book (a dish from the splash to its
// stars), child_balloon, child_fruit and child_shelf (ten rounds of a mini-game). The child
// knows only what the window draws: it follows the hint hand, tilts for the tilt card, taps the
// largest button that pulses or bounces, and otherwise touches something at random, with a
// young child's slowness and aim.
void register_child_routes();

class Player;
// The child on whatever scene is showing, until `done` (exits through Stuck when three tries of
// what the hint shows change nothing, tracing "child stuck: SCENE: WHAT THE HINT SHOWED").
void play_as_child(Player& player, std::uint64_t seed, const std::function<bool()>& done);

}  // namespace game
