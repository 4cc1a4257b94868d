#include "game/autoplay/routes.h"

namespace game {

void register_all_routes() {}

}  // namespace game
