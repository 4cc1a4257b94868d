#include "game/effects/fill_up_fast.h"

#include <algorithm>

#include "engine/render.h"

namespace game {

namespace {
constexpr float kStep = 0.05f;
}

void FillUpFast::on_enable() { set_fill(0); }

void FillUpFast::update() {
    float amount = fill();
    // A screen image clamps its fill to 1; the sprite's alpha is kept to the same range.
    if (amount < 1) set_fill(std::min(1.0f, amount + kStep));
}

float FillUpFast::fill() const {
    if (auto image = component<engine::Image>()) return image->fill_amount;
    if (auto sprite = component<engine::SpriteRenderer>()) return sprite->color.a;
    return 1;
}

void FillUpFast::set_fill(float amount) {
    if (auto image = component<engine::Image>()) {
        image->fill_amount = amount;
    } else if (auto sprite = component<engine::SpriteRenderer>()) {
        sprite->color.a = amount;
    }
}

}  // namespace game
