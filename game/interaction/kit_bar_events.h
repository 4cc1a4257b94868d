#pragma once

#include <string>
#include <vector>

#include "game/interaction/kitchen_kit.h"

// Marks on a progress bar of the kitchen kit: named operations that its fill's animation calls
// when the bar passes them, on the components of the fill (the bar's listener sits there).
namespace game::scenes::kit {

struct BarMark {
    // Seconds of filling from the empty bar.
    float at{};
    std::string operation{};
};

// Adds the marks to the bar's fill. Call it while building the scene, before the bar first runs.
void mark_bar(const Bar& bar, std::vector<BarMark> marks);

}  // namespace game::scenes::kit
