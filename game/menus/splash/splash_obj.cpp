/*
 * Gives the splash's static flag its storage, false at program start.
 */
#include "game/menus/splash/splash_obj.h"

namespace game {

bool SplashObj::AppOpenAD_splash = false;

}  // namespace game
