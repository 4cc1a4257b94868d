#include "engine/physics.h"
namespace engine {
void Physics::step(double) { (void)world_; }
}  // namespace engine
