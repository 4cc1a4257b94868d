#include "game/core/way_home.h"

namespace game {

void add_way_home(engine::World&, engine::Ref<engine::GameObject>, WayHomeDef) {}

}  // namespace game
