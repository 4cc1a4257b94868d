// One frame of the end of a dish, drawn: a plate with 100 topping pieces, sparkles, and the coin
// shower over it, at 1280 x 720 with software rendering (goal: at most 8 ms a frame on one core).
// Each frame is what the window does: a step of the world, then clear, draw, and the end of the
// frame of the sprite and text caches, with the game's font. The scene is the level-complete
// fixture; the real topping scene takes its place once it is built.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>

#include "engine/scenes.h"
#include "engine/world.h"
#include "game/serving/level_complete/fixture_scene.h"
#include "platform/sdl/draw.h"
#include "platform/sdl/sprites.h"
#include "platform/sdl/text.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Frame {
    SDL_Renderer* renderer;
    platform::sdl::SpriteCache& sprites;
    platform::sdl::TextCache& texts;
    platform::sdl::SceneDrawer& drawer;
    std::uint64_t count = 0;

    void run(engine::World& world) {
        world.step(1.0 / 60);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        drawer.draw(world, SDL_Rect{0, 0, kWidth, kHeight});
        sprites.set_frame(++count);
        texts.end_frame();
    }
};

void BM_SceneFrame(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer || TTF_Init() != 0) {
        state.SkipWithError("no software renderer or no SDL_ttf");
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    {
        platform::sdl::TextCache texts(renderer);
        texts.open_font(platform::sdl::font_candidates(PK_ASSETS_DIR));
        platform::sdl::SpriteCache sprites(renderer, PK_ASSETS_DIR "/sprites", 1.0f);
        platform::sdl::SceneDrawer drawer(renderer, sprites, texts);
        Frame frame{renderer, sprites, texts, drawer};
        engine::World world;
        world.scenes().add("Fixture",
                           [](engine::World& w) { game::scenes::level_complete::build_fixture(w, true); });
        world.scenes().load("Fixture");
        // Past the shower's fall, with every picture rasterised once.
        for (int i = 0; i < 90; ++i) frame.run(world);
        for (auto _ : state) {
            frame.run(world);
            benchmark::ClobberMemory();
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
