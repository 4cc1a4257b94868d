/*
 * Plays the boiling scene in one fixed pass: stove, jug, four carried items, grid button, packet,
 * Next. The steps depend on one another, so each waits for a sign in the world before the next
 * begins. `shape` only decides how the jug is emptied, while `ingredient` only decides which grid
 * button is tapped; the packet that follows is found by its state.
 */
#include "game/autoplay/route_boiling.h"

#include <cmath>
#include <string>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/autoplay/routes_kitchen.h"
#include "game/core/scene_names.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// The air over the pot, where everything is carried.
constexpr std::string_view kPot = "Pot";
// Where the ingredient grid lands, from the top of the screen.
constexpr float kGridLanded = -231;

}  // namespace

void play_boiling(Player& player, int ingredient, int shape) {
    engine::World& world = player.world();
    player.wait_scene(scene::Pasta_Boiling);
    player.frames(2);

    player.advance(0.5);
    player.step("stove");
    player.tap("Stove_Btn");

    carry(player, "jug_All_Items", kPot);
    if (shape % 2 == 1)
        tilt_to_pour(player, "jug_All_Items");
    else
        tap_to_pour(player, "jug_All_Items");

    // One item at a time: the next is not picked up until the one before has been taken.
    for (std::string_view item : {"Salt_Bottle", "Oil_Bottle", "Plate_Pasta", "Spoon_Boiling"}) {
        carry(player, item, kPot);
        wait_taken(player, item);
    }

    std::string button = "Grid_Btn_" + std::to_string(ingredient);
    Ref<GameObject> grid = player.wait_for("Ingrediant_Grid");
    // The test is for exact equality, so the grid must come to rest at precisely this height for
    // the route to go on.
    player.wait_until("grid landed", [&] {
        auto rect = grid->component<engine::RectTransform>();
        return rect && rect->anchored_position.y == kGridLanded;
    });
    player.advance(0.5);
    player.step("choose " + button);
    player.tap(button);

    // The chosen packet is the one that comes out touchable.
    std::string packet;
    // The check also hands back its find: `packet` holds the name of the first touchable grid item
    // once the wait ends.
    player.wait_until("a packet", [&] {
        for (auto& owned : world.objects()) {
            if (owned->destroyed() || !owned->active_in_hierarchy() || owned->tag != "grid_item") continue;
            if (!touchable(owned->ref())) continue;
            packet = owned->name;
            return true;
        }
        return false;
    });
    carry(player, packet, kPot);

    tap_next(player);
}

}  // namespace game
