/*
 * Builds the stove with its knob, hint, flame and sounds, and the steam and bubbles that rise from
 * what cooks on it. stove() leaves everything unlit and hands back the pieces; a press on the knob
 * runs the caller's step, which is expected to pass those pieces to light(). The knob's animator
 * and the flame are therefore made in their off state, and light() switches them on. Steam and
 * bubbles are independent of lighting: each is a looping particle group that stays hidden until
 * the kitchen shows it.
 */
#include "game/interaction/kit_stove.h"

#include "engine/animation.h"
#include "engine/particles.h"
#include "game/core/scene_parts.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/knob_press.h"

namespace game::scenes::kit {

using common::track;
using engine::AnimProperty;

namespace {

// The knob sits on the stove top's front, right of the middle; the flame ring on its top.
constexpr Vec3 kKnob{1.5f, -0.12f, -1};
// Like the knob's place, this is measured from the stove's body, which is the parent of both, so
// they move with it.
constexpr Vec3 kFlame{0, 0.5f, 0};
// A quarter turn to the left lights it.
constexpr float kKnobTurn = 90;

}  // namespace

Stove stove(World& world, StoveDef def) {
    Stove made;
    made.body = common::sprite(world, "Stove", "hob", def.at, def.order);

    made.knob = common::sprite(world, "Stove_Btn", "hob_knob", kKnob, def.order + 1, made.body);
    box(made.knob, {.size = {0.9f, 0.9f, 4}});
    // The press only calls the step it was given; nothing lights unless that step does it.
    made.knob->add_component<Knob_Press>()->on_press = std::move(def.on_knob);
    common::animator(made.knob, once_clip("turn", 0.3f, {track(AnimProperty::LocalEulerZ, {{0, 0}, {0.3f, kKnobTurn}})}),
                     false);
    // The hint is a child of the body rather than of the knob, so the knob's turn would not swing
    // it round. Its place comes from the knob's, here 1.6, -0.27, so moving kKnob moves both.
    made.knob_hint = hint(world, {.name = "Stove_Hand_Btn",
                                  .parent = made.body,
                                  .shown = true,
                                  .motion = Motion::Tap,
                                  .at = {kKnob.x + 0.1f, kKnob.y - 0.15f, -3}});
    point_at(made.knob_hint, made.knob);
    prompt(world, {.name = "vo_turn_on_the_stove", .clip = "vo_turn_on_the_stove", .parent = made.knob_hint, .on_show = true});

    made.fire = common::sprite(world, "Fire", "hob_flame", kFlame, def.order + 1, made.body);
    // Height and width have their keys at different times, so the flame does not simply grow and
    // shrink as a whole. Both are back at 1 at 0.5 s, which keeps the loop from jumping.
    common::animator(made.fire, common::looping_clip(
                                    "flicker", 0.5f,
                                    {track(AnimProperty::LocalScaleY, {{0, 1}, {0.15f, 1.18f}, {0.3f, 0.92f}, {0.5f, 1}}),
                                     track(AnimProperty::LocalScaleX, {{0, 1}, {0.25f, 1.04f}, {0.5f, 1}})}));
    made.fire->set_active(false);

    // Neither sound plays on show, unlike the prompt above: light() starts them by hand.
    made.click = common::sound(world, {.name = "Stove_s", .clip = "hob_click", .parent = made.body});
    made.catching = common::sound(world, {.name = "fire_s", .clip = "hob_fire", .parent = made.body});
    return made;
}

// Works only on the pieces it is handed and never reads the body, which is why the controller
// version in the header can leave that out. The other references must all be set, and the knob
// must still carry its Knob_Press and Animator, since both are used without a check.
void light(const Stove& stove) {
    stove.knob_hint->set_active(false);
    // The knob answers one press: its press component goes off, and it turns.
    stove.knob->component<Knob_Press>()->set_enabled(false);
    // The turn clip was attached with its animator disabled; enabling it is what starts the
    // quarter turn.
    stove.knob->component<engine::Animator>()->set_enabled(true);
    stove.fire->set_active(true);
    stove.click->play();
    stove.catching->play();
    cue().Celebration_s();
}

Ref<GameObject> steam(World& world, SteamDef def) {
    Ref<GameObject> o = common::group(world, std::move(def.name), def.at);
    // At 2.5 puffs a second, each living 1.6 to 2.4 s, about five are in the air at once. The
    // radius is a third of the width, so the default width of 2 gives about 0.67 and the puffs
    // start well inside the rim.
    o->add_component<engine::ParticleSystem>()->set({.sprite = "steam_puff",
                                                     .burst_count = 1,
                                                     .rate = 2.5f,
                                                     .duration = 2,
                                                     .looping = true,
                                                     .lifetime_min = 1.6f,
                                                     .lifetime_max = 2.4f,
                                                     .speed_min = 0.5f,
                                                     .speed_max = 0.9f,
                                                     .size_min = 0.6f,
                                                     .size_max = 1.0f,
                                                     .start_color = {1, 1, 1, 0.75f},
                                                     .direction_degrees = 90,
                                                     .spread_degrees = 25,
                                                     .shape_radius = def.width / 3,
                                                     .rotation_speed = 15,
                                                     .sorting_layer = layers::Over,
                                                     .order = layers::Hint_Hand - 10});
    o->set_active(false);
    return o;
}

Ref<GameObject> bubbles(World& world, BubblesDef def) {
    Ref<GameObject> o = common::group(world, std::move(def.name), def.at);
    // The opening burst is a third of a second's worth, rounded down: the default 9 gives 3, and
    // anything under 3 gives none. Here the radius is half the width, so bubbles cover the whole
    // surface, unlike the steam.
    o->add_component<engine::ParticleSystem>()->set({.sprite = "bubble",
                                                     .burst_count = static_cast<int>(def.per_second / 3),
                                                     .rate = def.per_second,
                                                     .duration = 1,
                                                     .looping = true,
                                                     .lifetime_min = 0.35f,
                                                     .lifetime_max = 0.7f,
                                                     .speed_min = 0.1f,
                                                     .speed_max = 0.4f,
                                                     .size_min = 0.1f,
                                                     .size_max = 0.25f,
                                                     .start_color = {1, 1, 1, 0.95f},
                                                     .end_alpha = 0.3f,
                                                     .direction_degrees = 90,
                                                     .spread_degrees = 50,
                                                     .shape_radius = def.width / 2,
                                                     .order = def.order});
    // The name is read from the object because def.name was moved from above. The sound is a child
    // of the bubbles, so it goes quiet and comes back with them.
    if (!def.clip.empty())
        common::sound(world, {.name = o->name + "_Sound", .clip = std::move(def.clip), .parent = o, .on_show = true, .loop = true});
    o->set_active(false);
    return o;
}

}  // namespace game::scenes::kit
