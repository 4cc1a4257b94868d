#include "game/autoplay/route_sauce.h"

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

namespace {

// Where everything is carried: the air over the pan.
constexpr std::string_view kPan = "Pan_Place";
// What a child's eye takes in before it reaches for the next thing.
constexpr double kLook = 0.5;

void carry_to_pan(Player& player, std::string_view name) { carry(player, name, kPan, kLook); }

}  // namespace

void play_sauce(Player& player) {
    player.wait_scene(scene::Sauce_Making);
    player.frames(2);

    wait_ready(player, "Stove_Btn");
    player.advance(kLook);
    player.step("light the stove");
    player.tap("Stove_Btn");

    carry_to_pan(player, "Oil_Coll");
    tilt_to_pour(player, "Oil_Coll");

    carry_to_pan(player, "Onion_Plate_Coll");
    carry_to_pan(player, "Tomato_Plate_Coll");
    carry_to_pan(player, "Salt_Bottle_Sauce");

    carry_to_pan(player, "Soya_Bottle_Coll");
    tap_to_pour(player, "Soya_Bottle_Coll");

    carry_to_pan(player, "Spoon_Sauce");

    tap_next(player);
}

}  // namespace game
