/*
 * Asks the world to keep the object as it wakes.
 */
#include "game/core/dont_destroy_object.h"

#include "engine/world.h"

namespace game {

void Dont_Destroy_Object::awake() { world().keep_across_loads(game_object()); }

}  // namespace game
