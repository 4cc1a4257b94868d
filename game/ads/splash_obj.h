#pragma once

#include "engine/object.h"
#include "engine/slot.h"

namespace game {

// The splash's flag for the ad layer: one app-open ad is allowed on the next main-menu visit
// while it is set (the ad layer's privacy check sets it, the ad layer clears it after use).
class SplashObj : public engine::Component {
public:
    static engine::Slot<bool> AppOpenAD_splash;
};

}  // namespace game
