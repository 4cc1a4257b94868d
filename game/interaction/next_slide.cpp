/*
 * Moves the button along x only; an object without a RectTransform is left where it is.
 */
#include "game/interaction/next_slide.h"

#include "engine/render.h"
#include "engine/tween.h"

namespace game {

void slide_in_next(const engine::Ref<engine::GameObject>& next) {
    if (auto rect = next->component<engine::RectTransform>())
        engine::tween_anchor_x(rect, -620, 1.5).ease(engine::Ease::OutBounce);
}

}  // namespace game
