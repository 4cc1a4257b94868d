/*
 * Builds a burst from short-lived child objects, each moved, shrunk and faded by three tweens of
 * equal length. The component keeps no list of them, so a play() during an earlier burst just adds
 * more.
 */
#include "game/core/ui_burst.h"

#include <cmath>

#include "engine/math.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/cosmetic_random.h"

namespace game {

void UiBurst::on_enable() {
    if (play_on_enable) play();
}

void UiBurst::play() {
    engine::World& w = world();
    // With a count of 12 the directions lie 30 degrees apart and stray by up to 9, so neighbours
    // keep their order. A count of zero skips the loop and with it the division.
    for (int i = 0; i < count; ++i) {
        auto bit = w.create(name() + "_Bit", &game_object());
        auto rt = bit->add_component<engine::RectTransform>();
        float scale = cosmetic_random().range(0.6f, 1.2f);
        rt->size = {size * scale, size * scale};
        auto image = bit->add_component<engine::Image>();
        image->sprite = sprite;
        image->raycast_target = false;
        // Evenly round, each a little off its line, so no two bursts look alike.
        float angle = (static_cast<float>(i) + cosmetic_random().range(-0.3f, 0.3f)) * 360.0f * engine::kDegToRad /
                      static_cast<float>(count);
        float reach = distance * cosmetic_random().range(0.6f, 1.0f);
        tween_anchor(rt, {std::cos(angle) * reach, std::sin(angle) * reach}, seconds).ease(engine::Ease::OutQuad);
        tween_scale(bit, {0.3f, 0.3f, 1}, seconds).ease(engine::Ease::InQuad);
        tween_fade(image, 0, seconds).ease(engine::Ease::InQuad).on_complete([bit] {
            if (bit) engine::destroy(bit);
        });
    }
}

}  // namespace game
