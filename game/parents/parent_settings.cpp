/*
 * Reads the parents' two switches from the saved settings; a missing value counts as on.
 */
#include "game/parents/parent_settings.h"

#include "engine/prefs.h"
#include "engine/world.h"

namespace game {

bool house_promotions_on() { return engine::world().prefs().get_int(parent_pref::HousePromotions, 1) == 1; }

bool reminders_on() { return engine::world().prefs().get_int(parent_pref::Reminders, 1) == 1; }

}  // namespace game
