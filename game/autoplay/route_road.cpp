/*
 * Joins the scene routes into longer stretches, from the boiling pot to the toppings and from the
 * stars back to the mode selection. The kitchen legs share no state here beyond the player, the
 * ingredient and the shape; each picks up in the scene the last one left. The coin shower is a
 * loop driven by what is on screen, not by a count of coins, and it ends when the counter pop-up
 * is shown.
 */
#include "game/autoplay/route_road.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/render.h"
#include "engine/world.h"
#include "game/autoplay/coin_taps.h"
#include "game/autoplay/route_boiling.h"
#include "game/autoplay/route_cutting.h"
#include "game/autoplay/route_sauce.h"
#include "game/autoplay/route_sauce_on_pasta.h"
#include "game/autoplay/routes_kitchen.h"
#include "game/autoplay/routes_toppings.h"
#include "game/core/scene_names.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

// A child looks at a coin that has just landed before it taps it.
constexpr double kLook = 0.3;

// The first big coin of the shower still to be tapped, or nothing.
Ref<GameObject> untapped_coin(engine::World& world) {
    // Takes the first match in the world's object order, wherever it lies on the screen.
    for (auto& owned : world.objects())
        if (!owned->destroyed() && owned->active_in_hierarchy() && owned->name == "Big_Coin_Face" &&
            pays_when_tapped(*owned))
            return owned->ref();
    return {};
}

// The height is read from the face's parent, so the face must have a parent with a RectTransform;
// neither is checked.
float fall_of(const GameObject& face) {
    return face.transform().parent()->component<engine::RectTransform>()->anchored_position.y;
}

}  // namespace

void play_road_to_toppings(Player& player, int ingredient, int shape) {
    play_boiling(player, ingredient, shape);
    play_vegetable_cutting(player);
    play_sauce(player);
    play_sauce_on_pasta(player);
}

void play_cooking_road(Player& player, const RouteOptions& options) {
    play_road_to_toppings(player, options.ingredient, options.shape);
    std::string_view list = options.toppings.empty() ? kDefaultToppings : std::string_view(options.toppings);
    std::string why;
    std::optional<std::vector<ToppingPick>> picks = parse_toppings(list, &why);
    // An unreadable list has to end the route here, because `picks` is dereferenced just below.
    if (!picks) player.fail("--toppings " + why);
    play_toppings(player, *picks);
}

void play_level_complete(Player& player) {
    tap_next(player, "Level_Cmp_Next_Btn", "stars next");
    play_coin_shower(player);
    player.wait_for("Free_Mode");
    // The child looks at the modes, with the dish just cooked counted in its mode's progress.
    player.advance(kLook);
}

void play_coin_shower(Player& player) {
    engine::World& world = player.world();
    // Each coin once it has landed, until the last one opens the counter.
    player.wait_for("LevelComplete_CoinPopUp");
    while (!shown(world, "LevelComplete_CoinCounterPopUp")) {
        Ref<GameObject> face;
        float last_y = 0;
        // A coin has landed when two checks in a row read the same height. The start value is one
        // unit off on purpose: a coin resting at -40 is noted as -39, so the next check differs
        // and only the one after it matches. A coin that stops paying meanwhile is replaced by
        // another.
        player.wait_until("a big coin landed", [&] {
            if (shown(world, "LevelComplete_CoinCounterPopUp")) return true;
            if (!face || !pays_when_tapped(*face)) {
                face = untapped_coin(world);
                if (face) last_y = fall_of(*face) + 1;
                return false;
            }
            float y = fall_of(*face);
            bool landed = y == last_y;
            last_y = y;
            return landed;
        });
        // The wait also ends when the counter opens, and then there may be no coin to tap.
        if (shown(world, "LevelComplete_CoinCounterPopUp")) break;
        player.advance(kLook);
        // The coin may have been taken during the look, so it is checked again before the tap.
        if (!face || !pays_when_tapped(*face)) continue;
        player.step("coin");
        player.tap_at(player.screen_point(*face));
    }

    Ref<GameObject> counter_next = player.wait_for("Counter_Next_Btn");
    // Normally the button must reach full scale; a hurried player taps as soon as it can be
    // reached.
    player.wait_until("Counter_Next_Btn shown", [&] {
        return player.hurry() ? player.reachable(*counter_next) : counter_next->transform().local_scale().x == 1;
    });
    player.step("counter next");
    player.tap("Counter_Next_Btn");
    player.wait_scene(scene::SplashScene);
}

}  // namespace game
