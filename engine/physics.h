#pragma once
// Placeholder: colliders, bodies and trigger reports (replaced by the full implementation).
namespace engine {
class World;
class Physics {
public:
    explicit Physics(World& world) : world_(world) {}
    void step(double dt);
private:
    World& world_;
};
}  // namespace engine
