#include "game/autoplay/route_cutting.h"

#include <cmath>
#include <string>

#include "engine/physics.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "game/autoplay/routes_kitchen.h"
#include "game/core/scene_names.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// The knife's tip starts its stroke this far above the first mark and ends it this far below the
// last, like a child who draws the whole line.
constexpr float kOver = 0.4f;
constexpr int kToTheTop = 20;
constexpr int kDownTheLine = 36;

// Until the part is on screen, at rest, and has a touch area.
void wait_touchable(Player& player, std::string_view name) {
    engine::World& world = player.world();
    Vec3 last{1e9f, 1e9f, 1e9f};
    player.wait_until(std::string(name) + " ready", [&] {
        Ref<GameObject> found = world.find(name);
        if (!found) return false;
        auto box = found->component<engine::BoxCollider>();
        if (!box || !box->enabled() || box->size.x <= 0 || box->size.y <= 0) return false;
        Vec3 now = found->transform().position();
        bool still = now == last;
        last = now;
        return still && std::abs(now.x) < 6.0f;
    });
}

// Swipes the part off the vegetable: a quick stroke up and to the right.
void swipe(Player& player, std::string_view part) {
    wait_touchable(player, part);
    player.advance(0.5);
    player.step("swipe " + std::string(part));
    Ref<GameObject> found = player.world().find(part);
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
    engine::World& world = player.world();
    std::string v(vegetable);
    std::string knife_name = v + "_Knife";
    wait_touchable(player, knife_name);
    player.advance(0.3);
    player.step("cut " + v + " " + std::to_string(cut));
    Ref<GameObject> knife = world.find(knife_name);
    engine::Vec2 grab = player.screen_point(*knife);
    player.press_at(grab);
    player.frames(1);

    // The bar comes with the press; the tip is where the knife picture of this cut sits.
    std::string bar = v + "_Bar_" + std::to_string(cut);
    Ref<GameObject> first = player.wait_for(bar + "_Mark_1");
    Ref<GameObject> last = player.wait_for(bar + "_Mark_7");
    GameObject* blade = knife->transform().find_child("Drag_knife_" + std::to_string(cut));
    Vec3 tip_from_knife = blade->transform().position() - knife->transform().position();
    Vec3 top = first->transform().position() + Vec3{0, kOver, 0} - tip_from_knife;
    Vec3 bottom = last->transform().position() - Vec3{0, kOver, 0} - tip_from_knife;
    engine::Vec2 top_at = player.world_to_screen(top);
    engine::Vec2 bottom_at = player.world_to_screen(bottom);
    player.move_along(grab, top_at, kToTheTop);
    player.move_along(top_at, bottom_at, kDownTheLine);
    player.release();
    player.wait_until("cut", [&] { return static_cast<bool>(world.find(v + "_Cut_" + std::to_string(cut))); });
}

void play_vegetable_cutting(Player& player) {
    player.wait_scene(scene::Vegetable_Cutting);
    player.frames(2);

    swipe(player, "Onion_Skin");
    wait_touchable(player, "Onion");
    player.step("turn Onion");
    player.tap("Onion");
    cut_up(player, "Onion", 9);

    swipe(player, "Tomato_Stem");
    cut_up(player, "Tomato", 7);
    tap_next(player);
}

void play_cutting_route(Player& player) {
    if (player.world().scenes().active_name() != scene::Vegetable_Cutting) player.load_scene(scene::Vegetable_Cutting);
    play_vegetable_cutting(player);
}

}  // namespace game
