/*
 * Gives the shared app-open flag its storage, false at first.
 */
#include "game/ads/splash_obj.h"

namespace game {

engine::Slot<bool> SplashObj::AppOpenAD_splash{false};

}  // namespace game
