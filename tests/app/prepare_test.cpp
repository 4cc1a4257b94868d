// The background scene load reports how far the window has prepared the scene's textures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scenes.h"
#include "engine/world.h"
#include "platform/sdl/sprites.h"
#include "run_app.h"

namespace {

TEST(ScenePreparation, ProgressFollowsTheTexturesPreparedAndALearnedSceneIsQuick) {
    std::string dir = app_test::temp_dir();
    for (const char* name : {"a", "b", "c"})
        std::ofstream(dir + "/" + name + ".svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50"><rect width="50" height="50"/></svg>)";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        platform::sdl::SpriteCache cache(renderer, dir, 1);
        // No time budget: one new texture per frame.
        platform::sdl::SpritePreparer prepare(cache, 0);
        engine::World world;
        world.scenes().add("Start", [](engine::World&) {});
        world.scenes().add("Next", [](engine::World&) {});
        world.scenes().set_preparer([&](const std::string& scene) { return prepare(scene); });
        world.scenes().load("Start");
        world.step(1.0 / 60);

        // Never shown: every sprite of the folder, one a frame.
        auto load = world.scenes().load_async("Next");
        std::vector<float> progress;
        for (int i = 0; i < 4; ++i) {
            world.step(1.0 / 60);
            progress.push_back(load->progress());
        }
        EXPECT_NEAR(progress[0], 0.3f, 1e-5);
        EXPECT_NEAR(progress[1], 0.6f, 1e-5);
        EXPECT_NEAR(progress[2], 0.9f, 1e-5);
        EXPECT_NEAR(progress[3], 0.9f, 1e-5);  // held until activation is allowed
        EXPECT_EQ(cache.cached_count(), 3u);
        load->allow_activation = true;
        world.step(1.0 / 60);
        EXPECT_TRUE(load->done());

        // Shown, it turns out to use one sprite; the next load prepares only that one.
        cache.begin_scene("Next");
        cache.get("b");
        cache.clear();
        auto again = world.scenes().load_async("Next");
        world.step(1.0 / 60);
        EXPECT_NEAR(again->progress(), 0.9f, 1e-5);
        EXPECT_TRUE(cache.cached("b"));
        EXPECT_FALSE(cache.cached("a"));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(dir);
}

}  // namespace
