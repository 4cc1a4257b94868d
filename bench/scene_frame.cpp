// One frame of the end of a dish, drawn: a plate with 100 topping pieces, sparkles, and the coin
// shower falling over it, at 1280 x 720 with software rendering (goal: at most 8 ms a frame).
// The scene is the level-complete fixture; the real topping scene takes its place once it is built.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/scenes.h"
#include "engine/world.h"
#include "game/serving/level_complete/fixture_scene.h"
#include "platform/sdl/draw.h"
#include "platform/sdl/sprites.h"
#include "platform/sdl/text.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

void BM_SceneFrame(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        platform::sdl::SpriteCache sprites(renderer, PK_ASSETS_DIR "/sprites", 1.0f);
        platform::sdl::TextCache texts(renderer);
        platform::sdl::SceneDrawer drawer(renderer, sprites, texts);
        engine::World world;
        world.scenes().add("Fixture",
                           [](engine::World& w) { game::scenes::level_complete::build_fixture(w, true); });
        world.scenes().load("Fixture");
        const SDL_Rect view{0, 0, kWidth, kHeight};
        // Past the shower's fall, with every picture rasterised once.
        for (int i = 0; i < 90; ++i) {
            world.step(1.0 / 60);
            drawer.draw(world, view);
        }
        for (auto _ : state) {
            world.step(1.0 / 60);
            drawer.draw(world, view);
            benchmark::ClobberMemory();
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
