#include "game/game.h"

namespace game {

void register_scenes(engine::World&) {}

}  // namespace game
