#include "game/core/wobble_effects.h"

#include "engine/render.h"
#include "engine/tween.h"

namespace game {

using engine::Ease;
using engine::LoopType;

void niddle::start() {
    transform().set_local_euler(transform().local_euler() + engine::Vec3{0, 0, -5});
    tween_rotate(game_object(), {0, 0, 5}, 0.7).ease(Ease::Linear).loops(-1, LoopType::Yoyo);
}

// The first squash goes there and back once and hands over to the second, which keeps on: a
// first half that looped for ever would never finish, and the jelly would only ever squash wide.
void jellyeffect::start() {
    float z = transform().local_scale().z;
    tween_scale(game_object(), {0.9f, 1, z}, 0.3)
        .ease(Ease::OutElastic)
        .loops(2, LoopType::Yoyo)
        .on_complete([self = ref<jellyeffect>()] {
            if (self) self->scaleeffect();
        });
}

void jellyeffect::scaleeffect() {
    float z = transform().local_scale().z;
    tween_scale(game_object(), {1, 0.9f, z}, 0.8).ease(Ease::OutElastic).loops(-1, LoopType::Yoyo);
}

void LeftArrowEffect::start() {
    if (auto rt = component<engine::RectTransform>()) {
        tween_anchor_x(rt, rt->anchored_position.x + 20, 0.5).ease(Ease::OutSine).loops(-1, LoopType::Yoyo);
        return;
    }
    engine::Vec3 p = transform().position();
    tween_move(game_object(), {p.x + 0.2f, p.y, -1}, 0.5).ease(Ease::OutSine).loops(-1, LoopType::Yoyo);
}

}  // namespace game
