#include "game/minigames/balloon/baloon_hint.h"

#include "engine/world.h"
#include "game/minigames/balloon/controller.h"

namespace game {

namespace {
// A balloon is pointed at once it is well inside the screen.
constexpr float kInView = -2.2f;
// The hand's fingertip sits below the balloon's middle, in front of it.
constexpr engine::Vec3 kFingerOffset{0.25f, -0.55f, 0};
constexpr float kHandZ = -3;
}  // namespace

void Baloon_Hint::update() {
    Baloon_Handler* handler = Baloon_Handler::instance.try_get();
    if (handler != nullptr && handler->maxPop > 0) {
        game_object().set_active(false);
        return;
    }
    engine::GameObject* best = nullptr;
    for (auto& balloon : world().find_all_with_tag("Player")) {
        float y = balloon->transform().position().y;
        if (y < kInView) continue;
        if (best == nullptr || y > best->transform().position().y) best = balloon.try_get();
    }
    Hand->set_active(best != nullptr);
    if (best == nullptr) return;
    engine::Vec3 at = best->transform().position() + kFingerOffset;
    Hand->transform().set_position({at.x, at.y, kHandZ});
}

}  // namespace game
