#include "engine/pointer.h"
namespace engine {
void PointerRouter::route() { (void)world_; }
}  // namespace engine
