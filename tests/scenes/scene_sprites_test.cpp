// The sprite lists the window prepares each scene with (assets/scene_sprites.txt): every scene
// of the catalogue has one, it holds every sprite the scene's builder names, and every name in
// it is a sprite of the folder. The lists are made from the builders and from what the routes
// show in each scene, played headless:
//
//   PK_UPDATE_SCENE_SPRITES=1 build/dev/tests/pk_test_scenes --gtest_filter='SceneSprites.*'
#include "engine/scene_sprites.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/game.h"
#include "menus/menu_fixture.h"
#include "platform/headless/headless.h"

namespace {

using menu_test::GameTest;

const std::string kFile = std::string(PK_SOURCE_DIR) + "/assets/scene_sprites.txt";
const std::string kSpriteDir = std::string(PK_SOURCE_DIR) + "/assets/sprites";

// Kept across every scene change on purpose, whichever scene comes: the pieces nearly every
// scene shows (the coin counter, the skill bar, the hint hand, the home and achievements buttons).
const std::set<std::string> kKept = {"btn_achievements", "btn_home",     "coin",           "coin_counter_pill",
                                     "hint_hand",        "skill_bar_bg", "skill_bar_fill", "skill_star"};

// The ad layer's cards come over any scene and go: their textures are made when one shows and
// given back at the next scene change, so they are in no scene's list.
bool ad_layer(const engine::GameObject& object) {
    const engine::GameObject* root = &object;
    while (root->transform().parent()) root = root->transform().parent();
    return root->name == "AdsManager";
}

bool kept_object(const engine::GameObject& object) { return object.kept(); }

bool sprite_file_exists(const std::string& name) {
    return std::filesystem::exists(kSpriteDir + "/" + name + ".svg") ||
           std::filesystem::exists(kSpriteDir + "/" + name + ".png");
}

// What each scene's builder names, hidden objects and animation keys too; objects the scene
// keeps from before (the ad layer made by the splash) are not the scene's.
class BuiltSprites : public GameTest {
protected:
    // Every sprite the builder names, and the part shown once the scene has started.
    struct Built {
        std::set<std::string> all, shown;
    };
    std::map<std::string, Built> built() {
        std::map<std::string, Built> out;
        engine::Scenes& scenes = world.scenes();
        for (int i = 0; i < scenes.count(); ++i) {
            std::string name = scenes.name_at(i);
            load(name);
            out[name] = {engine::scene_sprites_of(world, false, kept_object),
                         engine::scene_sprites_of(world, true, kept_object)};
        }
        return out;
    }
};

// What the routes show in each scene, frame by frame: every sprite an active object draws,
// kept objects too (the plated dish in the decoration scene), the ad layer's cards left out.
// (What a scene shows from its start, prepared ahead, is what its builder shows: a route's
// quick hand opens a pop-up or a loading screen within a few frames, as a child would not.)
void add_shown(engine::SceneSprites& lists, const std::string& route, const game::RouteOptions& options) {
    engine::FakeServices services;
    engine::World world;
    world.set_services(&services);
    game::register_scenes(world);
    platform::headless::load_clip_lengths(world, std::string(PK_SOURCE_DIR) + "/assets/audio");
    world.scenes().load(0);
    world.step(platform::headless::kFrameSeconds);
    game::PlayerOptions po;
    po.after_frame = [&] {
        for (const std::string& sprite : engine::scene_sprites_of(world, true, ad_layer))
            lists.add(world.scenes().active_name(), sprite);
    };
    game::Player player(world, po);
    if (const game::Route* r = game::find_route(route)) game::play_route(player, *r, options);
}

TEST_F(BuiltSprites, EverySceneHasAListHoldingWhatItsBuilderNamesAndOnlySpriteFiles) {
    auto by_builder = built();
    if (std::getenv("PK_UPDATE_SCENE_SPRITES")) {
        engine::SceneSprites lists;
        for (auto& [scene, sprites] : by_builder) {
            lists.set(scene, sprites.all);
            for (const std::string& sprite : sprites.shown) lists.add_at_start(scene, sprite);
        }
        for (const char* route :
             {"order", "order_scene", "decoration", "achievements", "shape45", "toppings", "cutting", "sauce",
              "boiling", "sauce_on_pasta", "balloon", "balloon_lose", "fruit", "fruit_lose"})
            add_shown(lists, route, {});
        for (int shape = 1; shape <= 6; ++shape) {
            add_shown(lists, "free", game::route_options(shape));
            add_shown(lists, "order", game::route_options(shape));
        }
        for (int page = 1; page <= 6; ++page) {
            game::RouteOptions options;
            options.page = page;
            add_shown(lists, "book", options);
        }
        {
            game::RouteOptions options;
            options.mistakes = "shape,boil,beef,beef,carrot,corn,capsicum,onion,tomato";
            add_shown(lists, "book", options);
        }
        lists.set_kept(kKept);
        std::ofstream(kFile, std::ios::binary) << lists.text(
            "# The sprites each scene draws: what its builder names and what the routes showed in it.\n"
            "# The window prepares a scene's list while a loading screen runs and gives back, at each\n"
            "# scene change, the textures neither the new scene's list nor the kept list names.\n"
            "# Made by PK_UPDATE_SCENE_SPRITES=1 build/dev/tests/pk_test_scenes --gtest_filter='*Sprites*'.\n");
    }

    engine::SceneSprites lists;
    ASSERT_TRUE(lists.read(kFile)) << kFile;
    EXPECT_EQ(lists.kept(), kKept);
    for (const std::string& sprite : lists.kept()) EXPECT_TRUE(sprite_file_exists(sprite)) << "kept: " << sprite;
    for (auto& [scene, sprites] : by_builder) {
        const std::set<std::string>* listed = lists.of(scene);
        if (!listed) {
            ADD_FAILURE() << scene << " has no list in " << kFile;
            continue;
        }
        for (const std::string& sprite : sprites.all)
            if (!listed->count(sprite)) ADD_FAILURE() << scene << ": its builder names " << sprite << ", not listed";
        for (const std::string& sprite : sprites.shown)
            if (!lists.at_start(scene)->count(sprite))
                ADD_FAILURE() << scene << ": shows " << sprite << " from the start, not listed as such";
    }
    for (auto& [scene, sprites] : lists.scenes()) {
        EXPECT_TRUE(by_builder.count(scene)) << scene << " is listed but not in the catalogue";
        for (const std::string& sprite : sprites)
            if (!sprite_file_exists(sprite)) ADD_FAILURE() << scene << ": " << sprite << " is no sprite file";
    }
}

TEST(SceneSpriteLists, TheFileReadsBackAsWritten) {
    engine::SceneSprites lists;
    lists.set_kept({"hand"});
    lists.set("A_Scene", {"b", "a"});
    lists.add("Other", "c");
    lists.add_at_start("Other", "d");
    engine::SceneSprites again;
    ASSERT_TRUE(again.parse("# notes\n\n" + lists.text("")));
    EXPECT_EQ(again.kept(), std::set<std::string>{"hand"});
    EXPECT_EQ(*again.of("A_Scene"), (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(*again.of("Other"), (std::set<std::string>{"c", "d"}));
    EXPECT_EQ(*again.at_start("Other"), std::set<std::string>{"d"});
    EXPECT_EQ(*again.at_start("A_Scene"), (std::set<std::string>{"a", "b"}));  // no start line: all
    EXPECT_EQ(again.of("Missing"), nullptr);
}

}  // namespace
