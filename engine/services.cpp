#include "engine/services.h"
namespace engine {
std::unique_ptr<Services> make_default_services() { return std::make_unique<Services>(); }
}  // namespace engine
