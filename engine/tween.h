#pragma once
// Placeholder: the tween service (replaced by the full implementation).
namespace engine {
class World;
class TweenService {
public:
    explicit TweenService(World& world) : world_(world) {}
    void step(double game_dt, double real_dt);
private:
    World& world_;
};
}  // namespace engine
