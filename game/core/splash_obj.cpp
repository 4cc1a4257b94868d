/*
 * Defines one static flag of SplashObj, which starts out false.
 */
#include "game/core/splash_obj.h"

namespace game {

bool SplashObj::AppOpenAD_splash = false;

}  // namespace game
