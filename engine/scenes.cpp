#include "engine/scenes.h"
namespace engine {
void Scenes::step() { (void)world_; }
void Scenes::end_of_frame() {}
}  // namespace engine
