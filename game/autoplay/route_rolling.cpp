#include "game/autoplay/route_rolling.h"

#include <string>

#include "engine/scenes.h"
#include "engine/world.h"
#include "game/autoplay/routes_kitchen.h"
#include "game/core/scene_names.h"
#include "game/kitchens/rolling/drags.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

constexpr std::string_view kPin = "rolling-pin 1";
constexpr std::string_view kMold = "Mold_Drag";
// One stroke of the pin, from one side of the dough to the other, takes a third of a second.
constexpr int kStrokeFrames = 20;
// The strokes reach this far each side of the dough's middle, over the dough a little below
// where the pin rests.
constexpr float kStrokeReach = 1.2f;
constexpr float kStrokeDown = 0.9f;
// A child looks at what has just come up, and at the hand that shows the way, before touching it.
constexpr double kLook = 1.2;
// Strokes before the hand is lifted once, as a child does.
constexpr int kFirstStrokes = 4;

bool rolled(Player& player) {
    Ref<GameObject> pin = player.world().find(kPin);
    return !pin || !pin->component<Drag_Generic_Rolling_Pin_Donut_KX>();
}

// Presses the pin where it lies and rolls it to and fro across the dough, `strokes` times or
// until the dough is rolled.
void roll_strokes(Player& player, Vec3 rest, int strokes) {
    engine::Vec2 from = player.screen_point(kPin);
    engine::Vec2 left = player.world_to_screen(rest + Vec3{-kStrokeReach, -kStrokeDown, 0});
    engine::Vec2 right = player.world_to_screen(rest + Vec3{kStrokeReach, -kStrokeDown, 0});
    player.press_at(from);
    player.move_along(from, left, kStrokeFrames / 2);
    for (int stroke = 0; stroke < strokes && !rolled(player); ++stroke) {
        bool to_right = stroke % 2 == 0;
        player.move_along(to_right ? left : right, to_right ? right : left, kStrokeFrames);
    }
    player.release();
}

// The shape whose layout the cutter table shows.
std::string shown_shape(Player& player) {
    std::string shape;
    player.wait_until("a cutter layout", [&] {
        for (int n = 1; n <= 3; ++n)
            if (player.world().find("Shape_" + std::to_string(n))) {
                shape = std::to_string(n);
                return true;
            }
        return false;
    });
    return shape;
}

void cut_at(Player& player, std::string_view hand, const std::string& place) {
    player.wait_for(hand);
    player.advance(kLook);
    player.step("mold to " + place);
    player.drag(kMold, place);
    player.wait_for("Hand_Mold_Btn");
    player.advance(kLook);
    player.step("press the mold");
    player.tap(kMold);
}

}  // namespace

void play_rolling(Player& player) {
    player.wait_scene(scene::Pasta_Dough_Rolling);
    player.frames(2);
    // A child looks first: the prompt and the hint hand come with the scene.
    player.advance(0.5);
    Vec3 rest = player.wait_for(kPin)->transform().position();
    player.step("roll");
    roll_strokes(player, rest, kFirstStrokes);
    player.advance(0.5);
    player.step("roll on");
    while (!rolled(player)) roll_strokes(player, rest, 1000);
    tap_next(player);
}

void play_molds(Player& player) {
    player.wait_scene(scene::Pasta_Dough_Shape123);
    player.frames(2);
    player.advance(0.5);
    std::string shape = shown_shape(player);
    player.step("lift the towel");
    player.tap("Dough_Cloth");
    cut_at(player, "Hand_Mold", "Cut_Piece_" + shape + "_1");
    cut_at(player, "Hand_Mold_Drag", "Cut_Piece_" + shape + "_2");
    for (int arrow = 1; arrow <= 2; ++arrow) {
        std::string name = "Arrow_" + shape + "_" + std::to_string(arrow);
        player.wait_for(name);
        player.advance(kLook);
        player.step("lift " + name);
        player.tap(name);
    }
    tap_next(player);
}

void play_rolling_and_molds(Player& player) {
    engine::World& world = player.world();
    player.wait_until("after the ingredients",
                      [&] { return world.scenes().active_name() != scene::Pasta_Making_Ingrediants; });
    if (world.scenes().active_name() != scene::Pasta_Dough_Rolling) return;
    play_rolling(player);
    player.wait_until("after rolling", [&] { return world.scenes().active_name() != scene::Pasta_Dough_Rolling; });
    if (world.scenes().active_name() == scene::Pasta_Dough_Shape123) play_molds(player);
}

}  // namespace game
