#pragma once
// Placeholder: the scene catalogue and loading (replaced by the full implementation).
namespace engine {
class World;
class Scenes {
public:
    explicit Scenes(World& world) : world_(world) {}
    void step();
    void end_of_frame();
private:
    World& world_;
};
}  // namespace engine
