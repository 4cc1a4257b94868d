#include "engine/tween.h"
namespace engine {
void TweenService::step(double, double) { (void)world_; }
}  // namespace engine
