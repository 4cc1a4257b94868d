#include "engine/slot.h"

#include <gtest/gtest.h>

#include "engine/world.h"

using namespace engine;

namespace {

struct Holder : Component {
    static Slot<Ref<Holder>> inst;
    static Slot<int> count;
    static Slot<float> bar;
    void start() override {
        if (!inst) inst = ref<Holder>();
        ++count;
        bar -= 0.25f;
    }
};
Slot<Ref<Holder>> Holder::inst;
Slot<int> Holder::count;
Slot<float> Holder::bar{1};

}  // namespace

// A class-wide slot reads and writes like its value within one run, and a new world starts it
// over, so no test or later run sees the slot of an earlier one.
TEST(Slot, ClassWideValuesLastForARunAndStartOverWithANewWorld) {
    {
        World world;
        Ref<GameObject> o = world.create("Holder");
        Ref<Holder> first = o->add_component<Holder>();
        world.step(1.0 / 60);
        world.create("Second")->add_component<Holder>();
        world.step(1.0 / 60);
        EXPECT_TRUE(Holder::inst == first);
        EXPECT_EQ(Holder::count, 2);
        EXPECT_FLOAT_EQ(Holder::bar, 0.5f);
        world.destroy(o);
        world.step(1.0 / 60);
        // The holder went with its object: "empty or destroyed" is one test.
        EXPECT_TRUE(Holder::inst == nullptr);
        Holder::count = 7;
    }
    World fresh;
    EXPECT_FALSE(Holder::inst.alive());
    EXPECT_EQ(Holder::count, 0);
    EXPECT_FLOAT_EQ(Holder::bar, 1);
}
