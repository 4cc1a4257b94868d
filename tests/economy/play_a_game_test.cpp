// The level-complete counter offers the mini-games beside its Next: each button there loads its game.
#include <gtest/gtest.h>

#include <string>

#include "core/core_fixture.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "game/core/pop_up_handler.h"
#include "game/core/scene_names.h"
#include "game/core/scene_parts.h"
#include "game/game.h"
#include "game/serving/level_complete/popups.h"

namespace {

class PlayAGame : public core_test::CoreTest {
protected:
    // Registers the real scenes, so that a click has an actual mini-game to load.
    PlayAGame() { game::register_scenes(world); }
};

TEST_F(PlayAGame, TheCounterPopUpsGameButtonsLoadEachMiniGame) {
    for (auto [button, scene] : {std::pair{"Level_Balloon_Game_Btn", game::scene::Mini_Game_Balloon_Pop},
                                 std::pair{"Level_Fruit_Game_Btn", game::scene::Mini_Game_Fruit_Catch}}) {
        // A new `parts` for each round, because the click at the end leaves "End" for the
        // mini-game. The builder holds it by reference and is registered again each time, so it
        // never writes to the former round's object.
        game::scenes::level_complete::LevelComplete parts;
        add_scene("End", [&parts](engine::World& w) {
            game::scenes::common::camera(w);
            parts = game::scenes::level_complete::add_level_complete(w);
        });
        load("End");
        frame();
        EXPECT_FALSE(world.find(button)) << "hidden until the counter shows";
        parts.popups->ActiveLevelComplete_CoinCounterPopUp();
        frame();
        // An assertion that ends the test, since the next line dereferences the result.
        ASSERT_TRUE(world.find(button));
        world.find(button)->component<engine::Button>()->click();
        // The frame lets the requested scene become the active one.
        frame();
        EXPECT_EQ(world.scenes().active_name(), scene);
    }
}

}  // namespace
