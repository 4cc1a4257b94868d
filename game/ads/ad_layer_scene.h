#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace game::scenes {

// The ad layer's kept object "AdsManager", made by the splash: the layer and its network, the
// connectivity check, the rewarded videos, the analytics and the reminders, with the canvas of
// the house promotions. A second splash finds the first one and its copy goes at once.
engine::Ref<engine::GameObject> add_ad_layer(engine::World& world);

}  // namespace game::scenes
