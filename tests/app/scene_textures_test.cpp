// The order route played through the window backend (SDL's dummy video driver and its software
// renderer: no display needed): after every scene change the live textures are the new scene's
// list and the kept list, by name: none from elsewhere (a scene whose textures leak into the
// next fails here), and all of what the scene shows first and the kept ones prepared.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/scene_sprites.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/game.h"
#include "platform/sdl/backend.h"

namespace {

std::string joined(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

TEST(SceneTextures, AtEachSceneChangeOfTheOrderRouteTheTexturesAreTheScenesListAndTheKeptList) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::FakeServices services;
    engine::World world;
    world.set_services(&services);
    std::string last_trace;
    world.set_trace([&](std::string_view line) { last_trace = line; });
    game::register_scenes(world);
    world.scenes().load(0);

    platform::sdl::WindowOptions wo;
    // Small, so that the software renderer draws the whole dish quickly.
    wo.width = 320;
    wo.height = 180;
    wo.audio = false;
    wo.paced = false;
    wo.assets_dir = std::string(PK_SOURCE_DIR) + "/assets";
    {
        platform::sdl::Window window(world, wo);
        // The route's hand is the only one: the window's mouse and keys stay out of it.
        window.set_user_input(false);
        const engine::SceneSprites& lists = window.scene_sprite_lists();
        ASSERT_FALSE(lists.empty());

        std::vector<std::string> settled;
        // The ad layer's cards and strips come over any scene and go: what they show is in no
        // scene's list, and its textures may be there or not.
        auto ad_layer = [](const engine::GameObject& o) {
            const engine::GameObject* root = &o;
            while (root->transform().parent()) root = root->transform().parent();
            return root->name == "AdsManager";
        };
        window.on_scene_textures_settled([&](const std::string& scene) {
            settled.push_back(scene);
            std::set<std::string> wanted = lists.kept(), first = lists.kept();
            if (const std::set<std::string>* listed = lists.of(scene)) wanted.insert(listed->begin(), listed->end());
            if (const std::set<std::string>* shown = lists.at_start(scene)) first.insert(shown->begin(), shown->end());
            std::set<std::string> ads =
                engine::scene_sprites_of(world, false, [&](const engine::GameObject& o) { return !ad_layer(o); });
            std::vector<std::string> names = window.sprites().live_names();
            std::set<std::string> live(names.begin(), names.end()), extra, missing;
            for (const std::string& n : live)
                if (!wanted.count(n) && !ads.count(n)) extra.insert(n);
            for (const std::string& n : first)
                if (!live.count(n)) missing.insert(n);
            EXPECT_TRUE(extra.empty()) << scene << ": textures neither listed nor kept: " << joined(extra);
            EXPECT_TRUE(missing.empty()) << scene << ": listed but not prepared: " << joined(missing);
        });

        game::PlayerOptions po;
        po.after_frame = [&] {
            window.end_frame();
            window.begin_frame();
        };
        game::Player player(world, po);
        window.begin_frame();
        const game::Route* route = game::find_route("order");
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(game::play_route(player, *route, {}), 0) << last_trace;

        // Every scene of the dish was checked, each against a list of its own.
        for (const char* scene :
             {"0_Splash_Scene", "0_0_Main_Scene", "0_Mode_Selection_Scene", "Order_Generate_Pasta", "1_Pasta_Selection",
              "2_Pasta_Making_Ingrediants", "5_Pasta_Boiling", "9_Pasta_Toppings", "11_Decoration_Scene_KX"}) {
            EXPECT_NE(std::find(settled.begin(), settled.end(), scene), settled.end()) << scene << " never settled";
            EXPECT_NE(lists.of(scene), nullptr) << scene;
        }
    }
    SDL_Quit();
}

}  // namespace
