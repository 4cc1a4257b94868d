#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace game::scenes {

// The judges' room that Next serves the decorated dish to: the five judges with their faces and
// eating, their three marks boards and the star button that opens `star_popup`. Hidden until
// Next shows it.
engine::Ref<engine::GameObject> judge_panel(engine::World& world, engine::Ref<engine::GameObject> star_popup);

}  // namespace game::scenes
