#pragma once
// Placeholder: pointer routing (replaced by the full implementation).
namespace engine {
class World;
class PointerRouter {
public:
    explicit PointerRouter(World& world) : world_(world) {}
    void route();
private:
    World& world_;
};
}  // namespace engine
