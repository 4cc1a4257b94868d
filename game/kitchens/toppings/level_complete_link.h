#pragma once

namespace engine {
class World;
}

namespace game {

// Opens the level-complete flow (stars, coins, the skill bar) over the finished dish: what the
// topping scene's Next does in free and book mode.
void open_level_complete(engine::World& world);

}  // namespace game
