#pragma once

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/world.h"

// The little life the builders put on their props, each in one call: nothing here takes a touch
// that a step of a scene needs, and nothing draws from the game's random service.
namespace game::scenes::props {

// A finished dish that the child can eat: it rolls in from the left, settles, and each tap on
// it takes a bite with a munch; a hand nudges towards it until the first bite, and a handful of
// confetti greets it and is cleared once it has flown.
void eatable_dish(engine::World& world, engine::Ref<engine::GameObject> dish);

// A title that gives a little bob when its screen opens: down or to the right by `by` canvas
// units and back.
enum class Bob { Down, Right };
void bob_on_open(engine::Ref<engine::GameObject> title, Bob way, float by);

}  // namespace game::scenes::props
