#include "game/interaction/kitchen_kit.h"

#include "engine/render.h"
#include "game/core/scene_parts.h"

namespace game::scenes::kit {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using engine::World;

Ref<engine::BoxCollider> box(Ref<GameObject> object, Vec3 size, bool trigger, Vec3 center) {
    auto b = object->add_component<engine::BoxCollider>();
    b->size = size;
    b->center = center;
    b->is_trigger = trigger;
    return b;
}

Ref<engine::ParticleSystem> pour_particles(World& world, std::string name, std::string sprite_name, Vec3 local,
                                           float direction, Ref<GameObject> parent) {
    Ref<GameObject> o = common::group(world, std::move(name), local, parent);
    auto p = o->add_component<engine::ParticleSystem>();
    p->sprite = std::move(sprite_name);
    p->burst_count = 4;
    p->rate = 28;
    p->duration = 1;
    p->looping = true;
    p->lifetime_min = 0.45f;
    p->lifetime_max = 0.7f;
    p->speed_min = 1.0f;
    p->speed_max = 2.0f;
    p->size_min = 0.18f;
    p->size_max = 0.34f;
    p->gravity = 6.0f;
    p->direction_degrees = direction;
    p->spread_degrees = 30;
    p->shape_radius = 0.08f;
    p->end_alpha = 0.6f;
    p->rotation_speed = 90;
    p->order = 40;
    p->play_on_awake = true;
    o->set_active(false);
    return p;
}

Ref<GameObject> next_button(World& world, Ref<GameObject> canvas_object, float y) {
    // Anchored on the right edge: parked off screen at +300, shown at -620 (right of the middle),
    // above the strip where a small wrist rests.
    auto button =
        common::ui_button(world, "Next_Btn", canvas_object, "next_button", {{300, y}, {240, 120}, {1.0f, 0.5f}});
    return button->game_object().ref();
}

}  // namespace game::scenes::kit
