// One frame of the topping scene with 100 pieces on the dish, the way the window draws it: the
// world's update, then the whole scene drawn by SDL's software renderer into a 1280x720 picture.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/core/game_manager.h"
#include "game/game.h"
#include "game/kitchens/toppings/topping_drag.h"
#include "platform/headless/headless.h"
#include "platform/sdl/draw.h"
#include "platform/sdl/sprites.h"
#include "platform/sdl/text.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The topping scene on shape 1, a tomato chosen and 100 pieces pressed onto the pasta.
void fill_the_dish(engine::World& world) {
    game::GameManager& game = game::GameManager::Instance();
    game.G_Pasta_Shape = 1;
    game.G_Ingrediants = 1;
    game.G_Simple_Mode = 1;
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
}

void BM_ToppingSceneFrame(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    {
        const std::string assets = std::string(PK_SOURCE_DIR) + "/assets";
        platform::sdl::TextCache texts(renderer);
        texts.open_font(platform::sdl::font_candidates(assets));
        platform::sdl::SpriteCache sprites(renderer, assets + "/sprites", 1.0f);
        platform::sdl::SceneDrawer drawer(renderer, sprites, texts);

        engine::FakeServices services;
        engine::World world(engine::WorldConfig{"", 1, {kWidth, kHeight}});
        world.set_services(&services);
        game::register_scenes(world);
        platform::headless::load_clip_lengths(world, assets + "/audio");
        fill_the_dish(world);
        if (game::Topping_Drag_Pasta::_inst.get().Pop_Topping_List.size() != 100)
            state.SkipWithError(("the dish holds " + std::to_string(game::Topping_Drag_Pasta::_inst.get().Pop_Topping_List.size()) +
                                 " pieces, not 100").c_str());

        const SDL_Rect view{0, 0, kWidth, kHeight};
        // The first frames rasterise every sprite; a frame in play finds them made.
        for (int i = 0; i < 3; ++i) drawer.draw(world, view);
        for (auto _ : state) {
            world.step(platform::headless::kFrameSeconds);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            drawer.draw(world, view);
            SDL_RenderFlush(renderer);
            benchmark::DoNotOptimize(surface->pixels);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
}
BENCHMARK(BM_ToppingSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
