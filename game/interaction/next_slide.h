#pragma once

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// How every step controller brings its Next button in at the end: from its parking place off the
// right edge to anchored x -620 over 1.5 s, with the out-bounce ease.
void slide_in_next(const engine::Ref<engine::GameObject>& next);

}  // namespace game
