#include "game/autoplay/route_balloon.h"

#include <cstdlib>
#include <string>

#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_names.h"
#include "game/minigames/balloon/controller.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

// A balloon is reached for once it is well into the sky and still under the bunting.
constexpr float kLowestReach = -2.4f;
// What a child's eye takes in before the next tap.
constexpr double kLook = 0.3;
// Pops of a round that is meant to be lost.
constexpr int kPopsBeforeLosing = 3;

bool has_coin(const GameObject& balloon) {
    const GameObject* badge = balloon.transform().child(0);
    return badge != nullptr && badge->active_self();
}

// The next balloon to pop: a coin balloon first, then the one nearest the bunting.
Ref<GameObject> next_balloon(engine::World& world) {
    Ref<GameObject> best;
    float line = 2.0f;
    if (Ref<GameObject> bunting = world.find("Baloon_GameOver_Line")) line = bunting->transform().position().y;
    for (auto& balloon : world.find_all_with_tag("Player")) {
        float y = balloon->transform().position().y;
        if (y < kLowestReach || y > line - 0.4f) continue;
        if (!best || has_coin(*balloon) > has_coin(*best) ||
            (has_coin(*balloon) == has_coin(*best) && y > best->transform().position().y))
            best = balloon;
    }
    return best;
}

// The pops the score on the screen shows.
int pops(engine::World& world) {
    Ref<GameObject> score = world.find("Score");
    auto text = score ? score->component<engine::Text>() : Ref<engine::Text>{};
    return text ? std::atoi(text->text.c_str()) : 0;
}

}  // namespace

void play_balloon(Player& player, bool win) {
    engine::World& world = player.world();
    player.wait_scene(scene::Mini_Game_Balloon_Pop);
    player.frames(2);
    int coins_before = world.prefs().get_int(pref::TotalCoin);
    int goal = win ? kBalloonsToWin : kPopsBeforeLosing;

    while (pops(world) < goal) {
        Ref<GameObject> balloon;
        player.wait_until("a balloon to pop", [&] { return static_cast<bool>(balloon = next_balloon(world)); });
        bool coin = has_coin(*balloon);
        player.step(std::string("pop ") + (coin ? "a coin balloon" : "a balloon"));
        if (coin) world.trace("autoplay coin");
        player.tap_at(player.screen_point(*balloon));
        player.advance(kLook);
    }

    if (win) {
        player.step("balloon win");
        player.wait_for("Level_Cmp_Pop_Up");
    } else {
        player.step("balloon watch one fly away");
        player.wait_until("the game-over panel filled",
                          [&] { return world.find("Score_Banner") || world.find("Best_Banner"); });
    }
    int earned = world.prefs().get_int(pref::TotalCoin) - coins_before;
    world.trace(std::string(win ? "balloon won" : "balloon lost") + " with " + std::to_string(pops(world)) +
                " pops and " + std::to_string(earned) + " coins");
}

}  // namespace game
