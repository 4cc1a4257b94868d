#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace game::scenes {

// The achievements' saved values and notification cards, kept for the whole run (the splash
// makes them; a later splash's copy goes at once).
engine::Ref<engine::GameObject> add_achievement_data(engine::World& world);

// The achievements button kept across scenes, "Achi_Btn_dont_destroy" with "Achievements
// Button" and its counter, and the achievement list it opens (the main menu makes them).
engine::Ref<engine::GameObject> add_achievements_button(engine::World& world);

}  // namespace game::scenes
