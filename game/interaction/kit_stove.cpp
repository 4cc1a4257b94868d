#include "game/interaction/kit_stove.h"

#include "engine/particles.h"
#include "engine/render.h"

namespace game::scenes::kit {

using common::track;
using engine::AnimProperty;

namespace {

// The cooktop lies under the burner; its knob sits on the front panel, right of the pot.
constexpr Vec3 kCooktop{0, -0.55f, 0};
constexpr Vec3 kKnob{1.55f, -0.62f, 0};
constexpr float kKnobSize = 130;
// 100 canvas units to a world unit, from the middle of the screen.
constexpr float kCanvasPerUnit = 100;

}  // namespace

Stove stove(World& world, StoveDef def) {
    Stove made;
    common::sprite(world, "Stove_Top", "stove_top", def.at + kCooktop, layers::Backdrop + 1);

    Vec3 knob_at = def.at + kKnob;
    auto knob = common::ui_button(world, "Stove_Btn", def.canvas, "stove_knob",
                                  {{knob_at.x * kCanvasPerUnit, knob_at.y * kCanvasPerUnit},
                                   {kKnobSize, kKnobSize}},
                                  std::move(def.on_knob));
    made.knob = knob->game_object().ref();
    common::animator(made.knob, once_clip("turn_on", 0.4f, {track(AnimProperty::LocalEulerZ, {{0, 0}, {0.4f, -90}})}),
                     false);
    made.knob_hand = hint(world, {.name = "Stove_Hand_Btn",
                                  .shown = true,
                                  .motion = Motion::Tap,
                                  .at = {knob_at.x + 0.25f, knob_at.y - 0.35f, -3}});

    made.fire = common::sprite(world, "Fire", "stove_flame", def.at, layers::Backdrop + 2);
    common::animator(made.fire, common::looping_clip("flicker", 0.5f,
                                                     {track(AnimProperty::LocalScaleY, {{0, 1}, {0.25f, 1.15f}, {0.5f, 1}}),
                                                      track(AnimProperty::LocalScaleX, {{0, 1}, {0.25f, 0.96f}, {0.5f, 1}})}));
    made.fire->set_active(false);
    return made;
}

Ref<GameObject> steam(World& world, CookingDef def) {
    Ref<GameObject> o = common::group(world, std::move(def.name), def.at, def.parent);
    auto p = o->add_component<engine::ParticleSystem>();
    p->set({.sprite = "steam_puff",
            .burst_count = 2,
            .rate = 3,
            .duration = 1,
            .looping = true,
            .lifetime_min = 1.6f,
            .lifetime_max = 2.4f,
            .speed_min = 0.5f,
            .speed_max = 0.9f,
            .size_min = 0.6f,
            .size_max = 1.0f,
            .start_color = {1, 1, 1, 0.8f},
            .end_alpha = 0,
            .gravity = -0.2f,
            .direction_degrees = 90,
            .spread_degrees = 30,
            .shape_radius = def.width / 3,
            .rotation_speed = 20,
            .sorting_layer = layers::Over,
            .order = layers::Burst - 1});
    o->set_active(false);
    return o;
}

Ref<GameObject> bubbles(World& world, CookingDef def) {
    Ref<GameObject> o = common::group(world, std::move(def.name), def.at, def.parent);
    auto p = o->add_component<engine::ParticleSystem>();
    p->set({.sprite = "bubble",
            .burst_count = 6,
            .rate = 14,
            .duration = 1,
            .looping = true,
            .lifetime_min = 0.3f,
            .lifetime_max = 0.6f,
            .speed_min = 0.2f,
            .speed_max = 0.5f,
            .size_min = 0.12f,
            .size_max = 0.26f,
            .start_color = {1, 1, 1, 1},
            .end_alpha = 0.2f,
            .direction_degrees = 90,
            .spread_degrees = 40,
            .shape_radius = def.width / 2,
            .order = layers::Bowl_Mixture});
    o->set_active(false);
    return o;
}

}  // namespace game::scenes::kit
