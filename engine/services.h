#pragma once
// Placeholder: platform services (replaced by the full implementation).
#include <memory>
namespace engine {
class Services {
public:
    virtual ~Services() = default;
};
std::unique_ptr<Services> make_default_services();
}  // namespace engine
