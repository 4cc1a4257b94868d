// The background scene load prepares the textures of the scene it loads, and only those.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/scenes.h"
#include "engine/world.h"
#include "platform/sdl/sprites.h"
#include "run_app.h"

namespace {

TEST(ScenePreparation, ALoadPreparesOnlyItsScenesListAndAnUnknownSceneNothing) {
    std::string dir = app_test::temp_dir();
    for (const char* name : {"a", "b", "c", "d"})
        std::ofstream(dir + "/" + name + ".svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50"><rect width="50" height="50"/></svg>)";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        platform::sdl::SpriteCache cache(renderer, dir, 1);
        const std::set<std::string> listed{"a", "b", "c"};
        // No time budget: one new texture per frame.
        platform::sdl::SpritePreparer prepare(
            cache,
            [&](const std::string& scene) -> const std::set<std::string>* {
                if (scene == "Next") return &listed;
                return cache.scene_sprites(scene);
            },
            0);
        engine::World world;
        for (const char* scene : {"Start", "Next", "Other"}) world.scenes().add(scene, [](engine::World&) {});
        world.scenes().set_preparer([&](const std::string& scene) { return prepare(scene); });
        world.scenes().load("Start");
        world.step(1.0 / 60);

        auto load = world.scenes().load_async("Next");
        EXPECT_EQ(world.scenes().loading_name(), "Next");
        std::vector<float> progress;
        for (int i = 0; i < 4; ++i) {
            world.step(1.0 / 60);
            progress.push_back(load->progress());
        }
        EXPECT_NEAR(progress[0], 0.3f, 1e-5);
        EXPECT_NEAR(progress[1], 0.6f, 1e-5);
        EXPECT_NEAR(progress[2], 0.9f, 1e-5);
        EXPECT_NEAR(progress[3], 0.9f, 1e-5);  // held until activation is allowed
        EXPECT_EQ(cache.live_names(), (std::vector<std::string>{"a", "b", "c"}));
        load->allow_activation = true;
        world.step(1.0 / 60);
        EXPECT_TRUE(load->done());
        EXPECT_EQ(world.scenes().loading_name(), "");

        // A scene no list knows prepares nothing (not the folder); shown once, it learns what
        // it drew and its next load prepares that.
        cache.clear();
        auto other = world.scenes().load_async("Other");
        world.step(1.0 / 60);
        EXPECT_NEAR(other->progress(), 0.9f, 1e-5);
        EXPECT_EQ(cache.cached_count(), 0u);
        cache.begin_scene("Other");
        cache.get("d");
        cache.clear();
        auto again = world.scenes().load_async("Other");
        world.step(1.0 / 60);
        EXPECT_TRUE(cache.cached("d"));
        EXPECT_EQ(cache.cached_count(), 1u);

        // Giving back keeps what is asked for.
        cache.get("a");
        cache.release_except([](const std::string& name) { return name == "a"; });
        EXPECT_EQ(cache.live_names(), (std::vector<std::string>{"a"}));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(dir);
}

}  // namespace
