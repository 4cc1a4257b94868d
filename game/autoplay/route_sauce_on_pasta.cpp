#include "game/autoplay/route_sauce_on_pasta.h"

#include <string>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/autoplay/routes_kitchen.h"
#include "game/core/scene_names.h"

namespace game {

namespace {

// Carries the pan or the bowl to its place once it can be touched and has come to rest.
void pour_onto(Player& player, std::string_view item, std::string_view place) {
    engine::World& world = player.world();
    engine::Vec3 last{1e9f, 1e9f, 1e9f};
    player.wait_until(std::string(item) + " can be carried", [&] {
        engine::Ref<engine::GameObject> found = world.find(item);
        auto box = found ? found->component<engine::BoxCollider>() : engine::Ref<engine::BoxCollider>{};
        if (!box || !box->enabled()) return false;
        engine::Vec3 now = found->transform().position();
        bool resting = now == last;
        last = now;
        return resting;
    });
    // A child listens to the prompt and follows the hand first.
    player.advance(0.5);
    player.step("pour " + std::string(item));
    player.drag(item, place);
}

}  // namespace

void play_sauce_on_pasta(Player& player) {
    player.wait_scene(scene::Sauce_On_Pasta);
    pour_onto(player, "Sauce_Pan", "Sauce_Bowl_Place");
    tap_next(player, "Next_Btn_Bowl", "tap Next_Btn_Bowl");
    pour_onto(player, "Sauce_Bowl", "Pasta_Plate_Place");
    tap_next(player, "Next_Btn", "tap Next_Btn");
    player.wait_scene(scene::Pasta_Toppings);
}

}  // namespace game
