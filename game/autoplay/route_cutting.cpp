#include "game/autoplay/route_cutting.h"

#include <string>

#include "engine/scenes.h"
#include "engine/world.h"
#include "game/autoplay/routes_kitchen.h"
#include "game/core/scene_names.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// Swipes the part off the vegetable: a quick stroke up and to the right.
void swipe(Player& player, std::string_view part) {
    Ref<GameObject> found = wait_ready(player, part);
    player.advance(0.5);
    player.step("swipe " + std::string(part));
    Vec3 from = found->transform().position();
    player.drag(part, from + Vec3{1.6f, 0.8f, 0}, 12);
    player.advance(0.8);
}

// The cut the vegetable waits for: one past the last cut it shows (another hand may have cut
// between the route's moves).
int next_cut(Player& player, const std::string& vegetable, int cuts) {
    for (int cut = cuts; cut >= 1; --cut)
        if (player.world().find(vegetable + "_Cut_" + std::to_string(cut))) return cut + 1;
    return 1;
}

void cut_up(Player& player, const std::string& vegetable, int cuts) {
    for (int cut = next_cut(player, vegetable, cuts); cut <= cuts; cut = next_cut(player, vegetable, cuts))
        cut_once(player, vegetable, cut);
}

}  // namespace

void cut_once(Player& player, std::string_view vegetable, int cut) {
    std::string v(vegetable);
    std::string n = std::to_string(cut);
    cut_with(player, v + "_Knife", cut, v + "_Cut_" + n, "cut " + v + " " + n);
}

void play_vegetable_cutting(Player& player) {
    player.wait_scene(scene::Vegetable_Cutting);
    player.frames(2);

    swipe(player, "Onion_Skin");
    wait_ready(player, "Onion");
    player.step("turn Onion");
    player.tap("Onion");
    cut_up(player, "Onion", 9);

    swipe(player, "Tomato_Stem");
    cut_up(player, "Tomato", 7);
    tap_next(player);
}

void play_cutting_route(Player& player) {
    if (player.world().scenes().active_name() != scene::Vegetable_Cutting) start_at(player, {.scene = scene::Vegetable_Cutting});
    play_vegetable_cutting(player);
}

}  // namespace game
