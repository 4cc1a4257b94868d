#include "game/interaction/room_props.h"

#include <array>
#include <string>

#include "engine/render.h"
#include "game/core/layers.h"
#include "game/core/scene_parts.h"
#include "game/core/motion_effects.h"

namespace game::scenes {

namespace {
// Round the sun of the kitchen's window (kitchen_bg), on the picture, in world units.
constexpr std::array<engine::Vec3, 4> kTwinkles{{{-3.1f, 2.7f, -1}, {-3.95f, 2.05f, -1}, {-3.05f, 1.9f, -1}, {-4.4f, 2.6f, -1}}};
constexpr float kTwinkleSize = 0.6f;
// Just in front of the background, behind everything else.
constexpr int kTwinkleOrder = layers::Background + 1;
}  // namespace

void add_window_twinkles(engine::World& world, engine::Ref<engine::GameObject> room) {
    engine::Ref<engine::GameObject> holder = common::group(world, "Window_Twinkles", {0, 0, 0}, room);
    auto turns = holder->add_component<TreeEffectForThree>();
    std::array<engine::Ref<engine::GameObject>, 4> sparkles;
    for (std::size_t i = 0; i < kTwinkles.size(); ++i) {
        sparkles[i] = common::sprite(world, "Window_Twinkle_" + std::to_string(i + 1), "particle_shine", kTwinkles[i],
                                     kTwinkleOrder, holder);
        sparkles[i]->transform().set_local_scale({kTwinkleSize, kTwinkleSize, 1});
        sparkles[i]->component<engine::SpriteRenderer>()->color.a = 0;
    }
    turns->Go1 = sparkles[0];
    turns->Go2 = sparkles[1];
    turns->Go3 = sparkles[2];
    turns->Go4 = sparkles[3];
}

}  // namespace game::scenes
