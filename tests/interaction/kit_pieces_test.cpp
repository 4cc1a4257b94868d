#include <gtest/gtest.h>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/wave.h"
#include "game/interaction/kit_place_mark.h"
#include "game/interaction/kit_wave.h"
#include "interaction/fixture.h"

namespace {

using namespace engine;
using fixture::Kitchen;
namespace kit = game::scenes::kit;

// A place's mark shows only while the place can take something: not before it opens, not once used.
TEST(KitPieces, APlaceMarkShowsWhileItsPlaceIsOpen) {
    Kitchen k;
    auto place = k.item("Second_Place", {1.7f, 0, 0});
    auto box = place->component<BoxCollider>();
    box->set_enabled(false);
    auto mark = kit::place_mark(k.w, {.name = "Mark", .place = place, .order = 4});
    k.frames(1);
    EXPECT_FALSE(mark->component<SpriteRenderer>()->enabled());
    box->set_enabled(true);
    k.frames(1);
    EXPECT_TRUE(mark->component<SpriteRenderer>()->enabled());
    box->set_enabled(false);
    k.frames(1);
    EXPECT_FALSE(mark->component<SpriteRenderer>()->enabled());
}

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
