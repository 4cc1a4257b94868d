#pragma once

// The names every kitchen builder takes from the engine and the scene parts, said once here so a
// builder starts with its own layout rather than a list of names.
#include "engine/animation.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/scene_parts.h"

namespace game::scenes {

using common::sprite;
using common::track;
using engine::AnimProperty;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using engine::World;

}  // namespace game::scenes
