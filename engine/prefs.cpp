#include "engine/prefs.h"
namespace engine {
void Prefs::end_of_frame() { (void)world_; }
}  // namespace engine
