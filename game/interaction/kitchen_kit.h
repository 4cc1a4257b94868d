#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/world.h"

// Pieces the kitchen and shelf builders share beyond the common ones.
namespace game::scenes::kit {

// A 3D box collider.
engine::Ref<engine::BoxCollider> box(engine::Ref<engine::GameObject> object, engine::Vec3 size, bool trigger,
                                     engine::Vec3 center = {});

// A pour of sprite particles, hidden until the pour shows it: emits steadily while shown, in the
// direction given (degrees, 90 = up, -90 = down).
engine::Ref<engine::ParticleSystem> pour_particles(engine::World& world, std::string name, std::string sprite,
                                                   engine::Vec3 local, float direction,
                                                   engine::Ref<engine::GameObject> parent = {});

// The Next button, parked off screen to the right of the canvas; it slides in to anchored x -620.
// `y` is its height on the canvas, from the middle.
engine::Ref<engine::GameObject> next_button(engine::World& world, engine::Ref<engine::GameObject> canvas,
                                            float y = -150);

}  // namespace game::scenes::kit
