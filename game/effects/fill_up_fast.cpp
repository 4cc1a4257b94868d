#include "game/effects/fill_up_fast.h"

#include <algorithm>

#include "engine/render.h"

namespace game {

namespace {
constexpr float kStep = 0.05f;
}

void FillUpFast::on_enable() {
    amount_ = 0;
    apply();
}

void FillUpFast::update() {
    if (amount_ >= 1) return;
    amount_ = std::min(1.0f, amount_ + kStep);
    apply();
}

void FillUpFast::apply() {
    if (auto image = component<engine::Image>()) {
        image->fill_amount = amount_;
    } else if (auto sprite = component<engine::SpriteRenderer>()) {
        sprite->color.a = amount_;
    }
}

}  // namespace game
