#include "game/core/achievement_progress.h"

#include "engine/prefs.h"
#include "engine/world.h"
#include "game/core/pref_keys.h"

namespace game {

void Add_Achievement_Progress(std::string_view key, float progress) {
    engine::Prefs& prefs = engine::world().prefs();
    std::string stored = pref::achievement_progress_key(key);
    prefs.set_float(stored, prefs.get_float(stored) + progress);
}

}  // namespace game
