/*
 * Answers a request to open the level-complete flow with a log line.
 */
#include "game/kitchens/toppings/level_complete_link.h"

#include "engine/log.h"

namespace game {

void open_level_complete(engine::World&) { engine::log_line("level complete: not built yet"); }

}  // namespace game
