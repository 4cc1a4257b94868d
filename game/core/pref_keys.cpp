/*
 * Stores a flag as an int, with an absent key read as 0 and therefore false.
 */
#include "game/core/pref_keys.h"

#include "engine/prefs.h"

namespace game::pref {

bool get_flag(const engine::Prefs& prefs, std::string_view key) { return prefs.get_int(key, 0) == 1; }

void set_flag(engine::Prefs& prefs, std::string_view key, bool value) { prefs.set_int(key, value ? 1 : 0); }

}  // namespace game::pref
