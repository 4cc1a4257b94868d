#include <gtest/gtest.h>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/wave.h"
#include "game/interaction/kit_wave.h"
#include "interaction/fixture.h"

namespace {

using namespace engine;
using fixture::Kitchen;
namespace kit = game::scenes::kit;

// Dough lies still until its wobble is switched on; an object without one is left alone.
TEST(KitPieces, TheWaveSwitchTurnsTheDoughsWobbleOnAndOff) {
    Kitchen k;
    auto dough = k.item("Dough", {0, 0, 0});
    auto wave = kit::wave(dough);
    EXPECT_FALSE(wave->enabled);
    kit::switch_wave(dough, true);
    EXPECT_TRUE(wave->enabled);
    kit::switch_wave(dough, false);
    EXPECT_FALSE(wave->enabled);
    auto plain = k.plain("Board");
    kit::switch_wave(plain, true);
    EXPECT_FALSE(plain->component<WaveEffect>());
}

}  // namespace
