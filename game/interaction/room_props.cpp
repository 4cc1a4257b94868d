#include "game/interaction/room_props.h"

#include <array>
#include <string>

#include "engine/render.h"
#include "game/core/layers.h"
#include "game/core/scene_parts.h"
#include "game/core/motion_effects.h"

namespace game::scenes {

namespace {
// Round the sun of the kitchen's window (kitchen_window, standing at -3.85, 1.55), in world units.
constexpr std::array<engine::Vec3, 4> kTwinkles{
    {{-3.3f, 2.55f, -1}, {-3.95f, 1.95f, -1}, {-3.4f, 1.75f, -1}, {-4.25f, 2.45f, -1}}};
constexpr float kTwinkleSize = 0.6f;
// Two glints on the window's frame, and the sun's rays (faint, just behind the twinkles).
constexpr std::array<engine::Vec3, 2> kFrameGlints{{{-4.62f, 2.72f, -1}, {-3.08f, 0.9f, -1}}};
constexpr float kGlintSize = 0.4f;
constexpr engine::Vec3 kSun{-3.5f, 2.25f, -1};
constexpr float kRaysSize = 2.2f;
constexpr float kRaysAlpha = 0.35f;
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

    // Two glints on the window's frame take turns, and the sun's rays turn slowly behind it all.
    auto pair = holder->add_component<TreeEffect>();
    for (std::size_t i = 0; i < kFrameGlints.size(); ++i) {
        auto glint = common::sprite(world, "Window_Glint_" + std::to_string(i + 1), "particle_sparkle", kFrameGlints[i],
                                    kTwinkleOrder, holder);
        glint->transform().set_local_scale({kGlintSize, kGlintSize, 1});
        glint->component<engine::SpriteRenderer>()->color.a = 0;
        (i == 0 ? pair->Go1 : pair->Go2) = glint;
    }
    auto rays = common::sprite(world, "Window_Sun_Rays", "particle_shine", kSun, kTwinkleOrder, holder);
    rays->transform().set_local_scale({kRaysSize, kRaysSize, 1});
    rays->component<engine::SpriteRenderer>()->color.a = kRaysAlpha;
    rays->add_component<Rotation>();
}

}  // namespace game::scenes
