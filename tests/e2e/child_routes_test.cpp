#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "game/autoplay/child.h"
#include "game/autoplay/player.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/game.h"
#include "kitchen/kitchen_fixture.h"
#include "platform/headless/headless.h"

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
                game::GameManager::Instance().set_mode(game::Mode::Free);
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

// --- whole routes ---

struct ChildRun {
    int exit_code = -1;
    std::vector<std::string> trace;
};

// A child route from the splash on a settings file of its own, on a screen of that shape.
ChildRun play_child(const std::string& route, const Shape& shape, std::uint64_t seed) {
    namespace fs = std::filesystem;
    fs::path prefs = fs::path(testing::TempDir()) / ("pk_child_" + std::to_string(::getpid()) + "_" + route + "_" +
                                                     std::to_string(seed) + ".json");
    fs::remove(prefs);
    ChildRun r;
    {
        engine::FakeServices services;
        engine::World world({.prefs_path = prefs.string(), .seed = seed});
        world.set_services(&services);
        world.set_screen_size({shape.width, shape.height});
        world.set_trace([&](std::string_view line) { r.trace.emplace_back(line); });
        engine::set_log_sink([](std::string_view) {});
        game::register_scenes(world);
        platform::headless::load_clip_lengths(world, std::string(PK_SOURCE_DIR) + "/assets/audio");
        world.scenes().load(0);
        world.step(platform::headless::kFrameSeconds);
        game::Player player(world);
        r.exit_code = game::play_route(player, *game::find_route(route), {.seed = seed});
        engine::set_log_sink(nullptr);
    }
    fs::remove(prefs);
    return r;
}

int count_of(const std::vector<std::string>& trace, std::string_view line) {
    return static_cast<int>(std::count(trace.begin(), trace.end(), line));
}

std::string last_child_line(const std::vector<std::string>& trace) {
    for (auto it = trace.rbegin(); it != trace.rend(); ++it)
        if (it->rfind("child", 0) == 0) return *it;
    return "";
}

struct ChildRoute {
    const char* route;
    // For a mini-game: its name in the round lines, and the rounds of ten the child must win.
    const char* game;
    int wins;
};
// A dish from the splash to its stars; ten rounds of a mini-game, most of them won (the shelf
// has no way to lose).
constexpr ChildRoute kChildRoutes[] = {
    {"child_free", nullptr, 0},         {"child_order", nullptr, 0},    {"child_book", nullptr, 0},
    {"child_balloon", "balloon", 7},    {"child_fruit", "fruit", 7},    {"child_shelf", "shelf", 10},
};

void PrintTo(const ChildRoute& r, std::ostream* os) { *os << r.route; }
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class ChildRoutes : public testing::TestWithParam<std::tuple<ChildRoute, Shape, int>> {};

// The child, knowing only what the screen shows, plays each route through at each screen shape.
TEST_P(ChildRoutes, PlaysThrough) {
    auto [route, shape, seed] = GetParam();
    ChildRun r = play_child(route.route, shape, static_cast<std::uint64_t>(seed));
    EXPECT_EQ(r.exit_code, 0) << last_child_line(r.trace);
    EXPECT_EQ(count_of(r.trace, "autoplay done"), 1) << last_child_line(r.trace);
    if (!route.game) return;
    std::string won = std::string("minigame ") + route.game + " won", lost = std::string("minigame ") + route.game + " lost";
    EXPECT_EQ(count_of(r.trace, won) + count_of(r.trace, lost), 10);
    EXPECT_GE(count_of(r.trace, won), route.wins);
}

std::string child_route_name(const testing::TestParamInfo<ChildRoutes::ParamType>& info) {
    std::string shape = std::get<1>(info.param).name;
    std::replace(shape.begin(), shape.end(), ':', 'x');
    return std::string(std::get<0>(info.param).route) + "_" + shape + "_seed_" +
           std::to_string(std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(AtEveryShape, ChildRoutes,
                         testing::Combine(testing::ValuesIn(kChildRoutes), testing::ValuesIn(kShapes),
                                          testing::Values(1, 2, 3)),
                         child_route_name);

// The games a child can lose, over more seeds at one shape: the wins are not the luck of a few.
constexpr ChildRoute kLosableGames[] = {{"child_balloon", "balloon", 7}, {"child_fruit", "fruit", 7}};
INSTANTIATE_TEST_SUITE_P(MoreSeeds, ChildRoutes,
                         testing::Combine(testing::ValuesIn(kLosableGames), testing::Values(kShapes[0]),
                                          testing::Range(4, 11)),
                         child_route_name);

}  // namespace
