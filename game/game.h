#pragma once

namespace engine {
class World;
}

namespace game {

// Puts every scene of the game into the world's scene catalogue, in build order.
void register_scenes(engine::World& world);

}  // namespace game
