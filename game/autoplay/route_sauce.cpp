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
// A lean to the left well past the 0.2 g that counts.
constexpr float kLean = -0.5f;
// What a child's eye takes in before it reaches for the next thing.
constexpr double kLook = 0.5;

bool touchable(const Ref<GameObject>& item) {
    if (!item) return false;
    auto box = item->component<engine::BoxCollider>();
    return box && box->enabled();
}

// Until the utensil has come to rest on screen and can be touched, then a look at it.
void reach_for(Player& player, std::string_view name) {
    engine::World& world = player.world();
    engine::Vec3 before{1e9f, 1e9f, 1e9f};
    player.wait_until(std::string(name) + " at hand", [&] {
        Ref<GameObject> item = world.find(name);
        if (!touchable(item)) return false;
        engine::Vec3 at = item->transform().position();
        bool resting = at == before;
        before = at;
        return resting && std::abs(at.x) < 6.0f;
    });
    player.advance(kLook);
}

void carry_to_pan(Player& player, std::string_view name) {
    reach_for(player, name);
    player.step("carry " + std::string(name));
    player.drag(name, kPan);
}

// Waits for the pour a tap or a tilt started: the bottle stops taking touches.
void until_poured(Player& player, std::string_view name) {
    player.wait_until(std::string(name) + " pouring", [&] { return !touchable(player.world().find(name)); });
}

}  // namespace

void play_sauce(Player& player) {
    player.wait_scene(scene::Sauce_Making);
    player.frames(2);

    reach_for(player, "Stove_Btn");
    player.step("light the stove");
    player.tap("Stove_Btn");

    carry_to_pan(player, "Oil_Coll");
    player.step("tilt Oil_Coll");
    player.tilt(kLean);
    until_poured(player, "Oil_Coll");
    player.tilt(0);

    carry_to_pan(player, "Onion_Plate_Coll");
    carry_to_pan(player, "Tomato_Plate_Coll");
    carry_to_pan(player, "Salt_Bottle_Sauce");

    carry_to_pan(player, "Soya_Bottle_Coll");
    player.step("tap Soya_Bottle_Coll");
    player.tap("Soya_Bottle_Coll");
    until_poured(player, "Soya_Bottle_Coll");

    carry_to_pan(player, "Spoon_Sauce");

    tap_next(player);
}

}  // namespace game
