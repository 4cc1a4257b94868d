#include <gtest/gtest.h>

#include <string>

#include "engine/render.h"
#include "engine/scenes.h"
#include "game/autoplay/child.h"
#include "game/autoplay/player.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "kitchen/kitchen_fixture.h"

namespace {

using kitchen_test::KitchenTest;

struct Shape {
    const char* name;
    float width, height;
    // The camera's half-height the view fits to that screen.
    float half_height;
};
constexpr Shape kShapes[] = {{"16:9", 1280, 720, 3.6f}, {"4:3", 1024, 768, 4.8f}, {"phone", 844, 390, 3.6f}};

class ChildPlays : public KitchenTest {
protected:
    void at_size(const Shape& s) { world.set_screen_size({s.width, s.height}); }
    std::string last_child_line() const {
        for (auto it = trace.rbegin(); it != trace.rend(); ++it)
            if (it->rfind("child", 0) == 0) return *it;
        return "";
    }
};

// The child follows the hand through a whole kitchen scene at every screen shape, until its
// Next button takes it on. Ingredients: each one carried to the bowl as it comes, then tapped
// where the hand taps it. Rolling: the pin carried from where it rests onto the dough, then
// rolled to and fro where the hand shows it, wherever it was let go. Cutting: the skin swiped
// off, the onion touched, every cut stroked along its dots with a child's aim, the tomato the
// same. Toppings: a category, a topping, its preparation, its pieces carried from the bowl to
// the pasta (no choice is shown while pieces wait), then the Next button, which breathes.
TEST_F(ChildPlays, AKitchenSceneByItsHandsAtEveryShape) {
    struct Scene {
        std::string_view name;
        // The scene is done when its Next has taken the child on (to the stars, after the toppings).
        bool stars = false;
    };
    for (Scene scene : {Scene{game::scene::Pasta_Making_Ingrediants}, Scene{game::scene::Pasta_Dough_Rolling},
                        Scene{game::scene::Vegetable_Cutting}, Scene{game::scene::Pasta_Toppings, true}}) {
        for (const Shape& s : kShapes) {
            for (std::uint64_t seed : {1, 2}) {
                SCOPED_TRACE(std::string(scene.name) + " " + s.name + " seed " + std::to_string(seed));
                trace.clear();
                at_size(s);
                game::GameManager::Instance().G_Pasta_Shape = 1;
                game::GameManager::Instance().G_Simple_Mode = 1;
                load(scene.name);
                ASSERT_FLOAT_EQ(world.main_camera()->half_height, s.half_height);
                bool stuck = false;
                try {
                    game::play_as_child(player, seed, [&] {
                        if (scene.stars) return shown("Level_Cmp_Pop_Up");
                        return world.scenes().active_name() != scene.name;
                    });
                } catch (const game::Stuck&) {
                    stuck = true;
                }
                EXPECT_FALSE(stuck) << last_child_line();
            }
        }
    }
}

}  // namespace
