#include "game/autoplay/route_fruit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_names.h"
#include "game/minigames/fruit/controller.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

namespace {

// How far a small finger slides the basket in one frame (world units).
constexpr float kSlidePerFrame = 0.16f;
// A bomb this close above the basket, and this near it sideways, is dodged.
constexpr float kBombWatch = 2.8f;
// A bomb is still in the basket's way until it has fallen clear of the catch.
constexpr float kBombGone = 0.9f;
constexpr float kBombClearance = 1.9f;
constexpr float kReach = 5.2f;
// Catches of a round that is meant to be lost.
constexpr int kCatchesBeforeLosing = 3;

// The catches the basket's counter shows.
int caught(engine::World& world) {
    Ref<GameObject> counter = world.find("Count_Text");
    auto text = counter ? counter->component<engine::Text>() : Ref<engine::Text>{};
    return text ? std::atoi(text->text.c_str()) : 0;
}

bool round_over(engine::World& world) {
    return world.find("Level_Cmp_Pop_Up") || world.find("Level_Fail_Pop_Up");
}

// Where the basket should go: under the fruit nearest the grass, clear of bombs about to land.
float where_to(engine::World& world, float basket_x, float basket_y) {
    float target = basket_x;
    float lowest = 1e9f;
    for (auto& fruit : world.find_all_with_tag("Fruits")) {
        engine::Vec3 at = fruit->transform().position();
        if (at.y < basket_y || at.y > lowest) continue;
        auto box = fruit->component<engine::BoxCollider2D>();
        if (!box || !box->enabled()) continue;
        lowest = at.y;
        target = at.x;
    }
    for (auto& bomb : world.find_all_with_tag("bomb")) {
        engine::Vec3 at = bomb->transform().position();
        if (at.y < basket_y - kBombGone || at.y > basket_y + kBombWatch) continue;
        // The basket keeps to its side of the bomb; under it, it leaves by the nearer side.
        float lo = at.x - kBombClearance, hi = at.x + kBombClearance;
        bool left = basket_x < at.x;
        if (left && lo < -kReach) left = false;
        if (!left && hi > kReach) left = true;
        target = left ? std::min(target, lo) : std::max(target, hi);
    }
    return std::clamp(target, -kReach, kReach);
}

}  // namespace

void play_fruit(Player& player, bool win) {
    engine::World& world = player.world();
    player.wait_scene(scene::Mini_Game_Fruit_Catch);
    player.frames(2);
    int coins_before = world.prefs().get_int(pref::TotalCoin);
    int goal = win ? kFruitsToWin : kCatchesBeforeLosing;

    player.step("fruit hold the basket");
    Ref<GameObject> basket = player.wait_for("Basket");
    Vec2 finger = player.screen_point(*basket);
    player.press_at(finger);
    // One catch at a time, so the child's patience is counted per fruit, not per round.
    while (caught(world) < goal && !round_over(world)) {
        int before = caught(world);
        player.step("fruit catch " + std::to_string(before + 1));
        player.wait_until("the next fruit", [&] {
            if (caught(world) > before || round_over(world)) return true;
            engine::Vec3 at = basket->transform().position();
            float step = std::clamp(where_to(world, at.x, at.y) - at.x, -kSlidePerFrame, kSlidePerFrame);
            Vec2 moved = player.world_to_screen({at.x + step, at.y, 0});
            finger.x += moved.x - player.world_to_screen(at).x;
            world.input().move(finger);
            return false;
        });
    }
    player.release();

    if (win) {
        player.step("fruit win");
        player.wait_for("Level_Cmp_Pop_Up");
    } else {
        player.step("fruit let one drop");
        player.wait_for("Level_Fail_Pop_Up");
    }
    int earned = world.prefs().get_int(pref::TotalCoin) - coins_before;
    world.trace(std::string(win ? "fruit won" : "fruit lost") + " with " + std::to_string(caught(world)) +
                " fruits and " + std::to_string(earned) + " coins");
}

}  // namespace game
