#include <gtest/gtest.h>

#include "engine/world.h"

using namespace engine;

namespace {

struct Stepper : Component {
    std::vector<std::uint64_t> frames;
    Sequence Steps() {
        co_await wait(1.01);
        frames.push_back(world().frame());
        co_await wait(2.01);
        frames.push_back(world().frame());
    }
    void start() override { start_sequence(Steps()); }
};

}  // namespace

TEST(Sequence, WaitsResumeOnTheFirstFrameTheTimeHasPassed) {
    World w;
    auto o = w.create("stepper");
    auto s = o->add_component<Stepper>();
    for (int i = 0; i < 400; ++i) w.step(1.0 / 60);
    // Started on frame 1 (t = 1/60): 1.01 s later is t >= 1.0267, frame 62; then 2.01 s more: frame 183.
    ASSERT_EQ(s->frames.size(), 2u);
    EXPECT_EQ(s->frames[0], 62u);
    EXPECT_EQ(s->frames[1], 183u);
}
