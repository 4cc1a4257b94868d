#pragma once

namespace engine {
class World;
}

namespace game::scenes::level_complete {

// A small scene for looking at the end of a dish and for timing it: a plate with 100 topping
// pieces, sparkles running, and the level-complete pop-ups over it in free mode. With
// `shower` the coin shower falls at once instead of the stars coming first.
void build_fixture(engine::World& world, bool shower);

}  // namespace game::scenes::level_complete
