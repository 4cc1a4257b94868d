#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one source of random draws in the game, seeded so that a route replays exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    // Both ends included.
    float range(float lo, float hi) {
        std::uniform_real_distribution<double> d(0.0, 1.0);
        return static_cast<float>(lo + (hi - lo) * d(engine_));
    }
    // Lower bound included, upper excluded; an empty range gives the lower bound.
    int range(int lo, int hi) {
        if (hi <= lo) return lo;
        std::uniform_int_distribution<int> d(lo, hi - 1);
        return d(engine_);
    }
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
