#include "game/autoplay/route_boiling.h"

#include <cmath>
#include <string>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/autoplay/routes_kitchen.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// The air over the pot, where everything is carried.
constexpr std::string_view kPot = "Pot";
// A lean to the left well past the 0.2 g that counts.
constexpr float kTilt = -0.5f;
// Where the ingredient grid lands, from the top of the screen.
constexpr float kGridLanded = -231;

bool touchable(const Ref<GameObject>& item) {
    if (!item) return false;
    auto box = item->component<engine::BoxCollider>();
    return box && box->enabled();
}

// Until the item stands still on screen and can be picked up; a child looks a moment first.
void carry_to_pot(Player& player, std::string_view name) {
    engine::World& world = player.world();
    Vec3 last{1e9f, 1e9f, 1e9f};
    player.wait_until(std::string(name) + " ready", [&] {
        Ref<GameObject> item = world.find(name);
        if (!touchable(item)) return false;
        Vec3 now = item->transform().position();
        bool still = now == last;
        last = now;
        return still && std::abs(now.x) < 6.0f;
    });
    player.advance(0.5);
    player.step("carry " + std::string(name));
    player.drag(name, kPot);
}

void wait_gone_in(Player& player, std::string_view name) {
    player.wait_until(std::string(name) + " in the pot", [&] { return !touchable(player.world().find(name)); });
}

}  // namespace

void play_boiling(Player& player, int ingredient) {
    engine::World& world = player.world();
    player.wait_scene(scene::Pasta_Boiling);
    player.frames(2);

    player.advance(0.5);
    player.step("stove");
    player.tap("Stove_Btn");

    carry_to_pot(player, "jug_All_Items");
    if (GameManager::Instance().G_Pasta_Shape % 2 == 1) {
        player.step("tilt jug_All_Items");
        player.tilt(kTilt);
        wait_gone_in(player, "jug_All_Items");
        player.tilt(0);
    } else {
        player.step("tap jug_All_Items");
        player.tap("jug_All_Items");
        wait_gone_in(player, "jug_All_Items");
    }

    for (std::string_view item : {"Salt_Bottle", "Oil_Bottle", "Plate_Pasta", "Spoon_Boiling"}) {
        carry_to_pot(player, item);
        wait_gone_in(player, item);
    }

    std::string button = "Grid_Btn_" + std::to_string(ingredient);
    Ref<GameObject> grid = player.wait_for("Ingrediant_Grid");
    player.wait_until("grid landed", [&] {
        auto rect = grid->component<engine::RectTransform>();
        return rect && rect->anchored_position.y == kGridLanded;
    });
    player.advance(0.5);
    player.step("choose " + button);
    player.tap(button);

    // The chosen packet is the one that comes out touchable.
    std::string packet;
    player.wait_until("a packet", [&] {
        for (auto& owned : world.objects()) {
            if (owned->destroyed() || !owned->active_in_hierarchy() || owned->tag != "grid_item") continue;
            if (!touchable(owned->ref())) continue;
            packet = owned->name;
            return true;
        }
        return false;
    });
    carry_to_pot(player, packet);

    tap_next(player);
}

}  // namespace game
