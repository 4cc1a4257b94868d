/*
 * Offers achievement progress to a signal first, and adds it to the stored prefs value directly
 * only when the raise returns 0.
 */
#include "game/core/achievement_progress.h"

#include <cstdio>
#include <string>

#include "engine/prefs.h"
#include "engine/world.h"
#include "game/core/pref_keys.h"
#include "game/core/signals.h"

namespace game {

std::string short_number(float value) {
    char text[32];
    // Keeps six significant digits and drops trailing zeros: 7.50 gives "7.5", but 1234567 gives
    // "1.23457e+06".
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return text;
}

void Add_Achievement_Progress(std::string_view key, float progress) {
    engine::World& world = engine::world();
    engine::Prefs& prefs = world.prefs();
    std::string stored = pref::achievement_progress_key(key);
    prefs.set_float(stored, prefs.get_float(stored) + progress);
    // Traces the amount added, not the new total: 5 stored plus 2.5 logs 2.5.
    world.trace("achievement " + stored + " " + short_number(progress));
}

void Report_Achievement(std::string_view key, float progress) {
    if (Signal<Achievement_Reported>::raise({std::string(key), progress}) == 0) Add_Achievement_Progress(key, progress);
}

}  // namespace game
