// One frame of the heaviest scenes, drawn at 1280 x 720 with software rendering (goal: at most
// 8 ms a frame on one core): the topping scene with 100 pieces on the dish, and the end of a dish
// (a plate of 100 pieces, sparkles and the coin shower over it). Each frame is what the window
// does: a step of the world, then clear, draw, and the end of the frame of the sprite and text
// caches, with the game's font.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>

#include <string>

#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/core/game_manager.h"
#include "game/game.h"
#include "game/kitchens/toppings/topping_drag.h"
#include "game/serving/level_complete/fixture_scene.h"
#include "platform/headless/headless.h"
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

// Measures the frames of a world that `set_up` fills, after `warm_up` frames in which every
// picture is rasterised once, as in a scene that has been playing.
void measure(benchmark::State& state, int warm_up, const std::function<bool(engine::World&)>& set_up) {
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
        engine::FakeServices services;
        engine::World world(engine::WorldConfig{"", 1, {kWidth, kHeight}});
        world.set_services(&services);
        if (!set_up(world)) state.SkipWithError("the scene is not as the benchmark wants it");
        for (int i = 0; i < warm_up; ++i) frame.run(world);
        for (auto _ : state) {
            frame.run(world);
            benchmark::ClobberMemory();
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
}

// The end of a dish: past the shower's fall.
void BM_SceneFrame(benchmark::State& state) {
    measure(state, 90, [](engine::World& world) {
        world.scenes().add("Fixture",
                           [](engine::World& w) { game::scenes::level_complete::build_fixture(w, true); });
        return world.scenes().load("Fixture");
    });
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The topping scene on shape 1, a tomato chosen and 100 pieces pressed onto the pasta.
bool fill_the_dish(engine::World& world) {
    game::register_scenes(world);
    platform::headless::load_clip_lengths(world, PK_ASSETS_DIR "/audio");
    game::GameManager& game = game::GameManager::Instance();
    game.G_Pasta_Shape = 1;
    game.G_Ingrediants = 1;
    game.set_mode(game::Mode::Free);
    world.scenes().load("9_Pasta_Toppings");
    game::Player player(world);
    player.frames(2);
    player.tap("Category_Btn_6");
    player.tap("Topping_Btn_17");
    player.wait_until("plate back", [&] {
        return world.find("Main_Grid") && world.find("Topping_Plate")->transform().local_position() == engine::Vec3{};
    });
    engine::Vec3 middle = world.find("Pasta_Area")->transform().position();
    for (int i = 0; i < 100; ++i) {
        float dx = 0.028f * float(i % 50) - 0.7f, dy = 0.6f * float(i / 50) - 0.3f;
        player.drag("Topping_Source", middle + engine::Vec3{dx, dy, 0}, 3);
    }
    player.advance(2);
    return game::Topping_Drag_Pasta::_inst.get().Pop_Topping_List.size() == 100;
}

void BM_ToppingSceneFrame(benchmark::State& state) { measure(state, 3, fill_the_dish); }
BENCHMARK(BM_ToppingSceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
