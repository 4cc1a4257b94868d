#include "game/game.h"

#include <string>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "game/core/scene_names.h"
#include "game/core/scene_builders.h"

namespace game {

namespace {

// A scene whose builder is still to come: a friendly stand-in with a way home, and a line in
// the log so that a missing scene is easy to see.
engine::SceneBuilder not_built_yet(std::string_view scene_name) {
    std::string name(scene_name);
    return [name](engine::World& world) { scenes::build_coming_soon(world, name); };
}

struct SceneEntry {
    std::string_view name;
    engine::SceneBuilder builder;
};

}  // namespace

void register_scenes(engine::World& world) {
    // Build order: index 0 is the scene the game starts in, index 1 the main menu (loaded by
    // build position). One line per scene.
    const SceneEntry catalogue[] = {
        {scene::Splash, scenes::build_splash},
        {scene::Main_Menu, scenes::build_main_menu},
        {scene::Mode_Selection, scenes::build_mode_selection},
        {scene::Order_Generate, scenes::build_Order_Generate_Pasta},
        {scene::Book_Selection, scenes::build_book_selection},
        {scene::Pasta_Selection, scenes::build_pasta_selection},
        {scene::Glaze_Donut, not_built_yet(scene::Glaze_Donut)},
        {scene::Mini_Game_Place_Items, scenes::build_Mini_Game_Place_Items},
        {scene::Pasta_Making_Ingrediants, scenes::build_Pasta_Making_Ingrediants},
        {scene::Pasta_Dough_Rolling, scenes::build_Pasta_Dough_Rolling},
        {scene::Pasta_Dough_Shape123, scenes::build_Pasta_Dough_Shape123},
        {scene::Pasta_Dough_Shape45, scenes::build_Pasta_Dough_Shape45},
        {scene::Pasta_Making_Shape6, scenes::build_Pasta_making_Shape6},
        {scene::Pasta_Boiling, scenes::build_Pasta_Boiling},
        {scene::Vegetable_Cutting, scenes::build_Vegetable_Cutting},
        {scene::Sauce_Making, scenes::build_Sauce_Making},
        {scene::Sauce_On_Pasta, scenes::build_Sauce_On_Pasta},
        {scene::Pasta_Toppings, scenes::build_Pasta_Toppings},
        {scene::Decoration, scenes::build_Decoration_Scene_KX},
        // The coin counter's Next after a dish and the unlock pop-ups' Next both go back to
        // the mode selection, to cook again without the splash's wait.
        {scene::SplashScene, scenes::build_mode_selection},
        {scene::SelectionScene, scenes::build_mode_selection},
        // The mini-games of the main menu and the level-complete pop-up.
        {scene::Mini_Game_Balloon_Pop, scenes::build_Mini_Game_Balloon_Pop},
        {scene::Mini_Game_Fruit_Catch, scenes::build_Mini_Game_Fruit_Catch},
    };
    for (const SceneEntry& entry : catalogue) world.scenes().add(std::string(entry.name), entry.builder);
}

}  // namespace game
