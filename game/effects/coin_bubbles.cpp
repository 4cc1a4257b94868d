/*
 * Builds a kitchen's bubbles: the coin counter, a spawner with its columns, and a prefab for each
 * kind of bubble. A prefab makes its bubble only when it is called with a world; from then on a
 * tap goes from the bubble's tap button to its BubbleBtn.
 */
#include "game/effects/coin_bubbles.h"

#include <string>

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "game/core/layers.h"
#include "game/core/scene_parts.h"
#include "game/effects/bubble_effect.h"
#include "game/interaction/world_tap_button.h"

namespace game::scenes::effects {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using engine::World;

// The bubbles rise in the middle right of the kitchen, between the pot or pan and the utensils
// waiting on the counter, from just under the bottom of the screen to over its top; they burst
// by themselves at about the top edge. Points 0 and 4 are never used.
constexpr float kSpawnXs[] = {-5.6f, 0.9f, 1.6f, 2.3f, 5.6f};
// Spawn points sit at this height, so a bubble rises 7.4 + 4.3 = 11.7 units from kStartY.
constexpr float kSpawnY = 7.4f;
constexpr float kStartY = -4.3f;
constexpr float kBubbleRadius = 0.5f;
constexpr float kCarriedScale = 0.62f;

struct BubbleKind {
    const char* name;
    const char* carries;
    engine::Color film{};
    bool pays = true;
};
constexpr BubbleKind kKinds[] = {
    {.name = "Coin_Bubble", .carries = "coin"},
    {.name = "Coin_Bubble_Pink", .carries = "coin", .film = {1, 0.82f, 0.93f, 1}},
    {.name = "Heart_Bubble", .carries = "particle_heart", .pays = false},
};

// The kind is copied into the prefab, which the spawner keeps and can call after this function has
// returned.
engine::Prefab bubble_template(BubbleKind kind) {
    return [kind](World& world) {
        Ref<GameObject> bubble = common::sprite(world, kind.name, "soap_bubble", {0, kStartY, 0}, layers::Bubble);
        auto film = bubble->component<engine::SpriteRenderer>();
        film->sorting_layer = layers::Over;
        film->color = kind.film;
        // A child of the bubble, so it moves along with it; one order higher on the same sorting
        // layer, it is drawn over the film.
        Ref<GameObject> inside =
            common::sprite(world, std::string(kind.name) + "_Inside", kind.carries, {0, 0, 0}, layers::Bubble + 1, bubble);
        inside->component<engine::SpriteRenderer>()->sorting_layer = layers::Over;
        inside->transform().set_local_scale({kCarriedScale, kCarriedScale, 1});
        bubble->add_component<engine::CircleCollider2D>()->radius = kBubbleRadius;
        auto pop = bubble->add_component<engine::AudioSource>();
        pop->clip = "bubble_pop";
        auto btn = bubble->add_component<BubbleBtn>();
        // Chosen once, as the bubble is built: both coin kinds get the paying handler, the heart
        // the plain one.
        bubble->add_component<World_Tap_Button>()->on_tap =
            kind.pays ? common::call(btn, &BubbleBtn::OnClickCoinBubble) : common::call(btn, &BubbleBtn::OnClickSimpleBubble);
        return bubble;
    };
}

}  // namespace

CoinBubbles add_coin_bubbles(World& world) {
    CoinBubbles out;
    out.coins = wallet::add_coin_wallet(world, wallet::kWalletTopRight);
    Ref<GameObject> holder = world.create("Bubble_Effect");
    out.spawner = holder->add_component<BubbleEffect>();
    BubbleEffect& spawner = out.spawner.get();
    // The order of kSpawnXs becomes the index in SpawnPoint, so the unused first column must stay:
    // without it, 0.9 would become point 0 and drop out.
    for (std::size_t i = 0; i < std::size(kSpawnXs); ++i)
        spawner.SpawnPoint.push_back(
            common::group(world, "Bubble_Spawn_" + std::to_string(i), Vec3{kSpawnXs[i], kSpawnY, 0}, holder));
    for (const BubbleKind& kind : kKinds) spawner.Bubble_Pref.push_back(bubble_template(kind));
    spawner.KissSprt = "bubble_pop";
    return out;
}

}  // namespace game::scenes::effects
