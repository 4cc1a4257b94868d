#pragma once
// Placeholder: the preference store (replaced by the full implementation).
#include <string>
namespace engine {
class World;
class Prefs {
public:
    Prefs(World& world, std::string path) : world_(world), path_(std::move(path)) {}
    void end_of_frame();
private:
    World& world_;
    std::string path_;
};
}  // namespace engine
