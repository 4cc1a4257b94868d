/*
 * Tells which bubbles and big coins still take a tap, finds one in reach and taps it. The search
 * accepts an unpopped bubble of any name, while the paying test also wants the coin bubble's name,
 * so some taps go untraced. Nothing is remembered between calls: each answer is read afresh from
 * the components.
 */
#include "game/autoplay/coin_taps.h"

#include "engine/render.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/effects/bubble_effect.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

bool is_big_coin(const GameObject& thing) { return thing.name == "Big_Coin_Face"; }

bool big_coin_untapped(const GameObject& face) {
    auto image = face.component<engine::Image>();
    auto button = face.component<engine::Button>();
    return image && image->color.a > 0 && button && button->interactable && button->enabled();
}

bool bubble_unpopped(const GameObject& thing) {
    auto bubble = thing.component<BubbleBtn>();
    return bubble && bubble->enabled() && !bubble->popped();
}

}  // namespace

bool pays_when_tapped(const GameObject& thing) {
    if (thing.destroyed() || !thing.active_in_hierarchy()) return false;
    if (is_big_coin(thing)) return big_coin_untapped(thing);
    // Only the bubbles with a coin inside pay; the heart bubbles just pop.
    return bubble_unpopped(thing) && thing.name.starts_with("Coin_Bubble");
}

// The first match in the world's object order wins, not the nearest.
Ref<GameObject> coin_or_bubble_in_reach(Player& player) {
    for (auto& owned : player.world().objects()) {
        GameObject& thing = *owned;
        if (thing.destroyed() || !thing.active_in_hierarchy()) continue;
        bool wanted = is_big_coin(thing) ? big_coin_untapped(thing) : bubble_unpopped(thing);
        if (wanted && player.reachable(thing)) return thing.ref();
    }
    return {};
}

// The point and the trace come before the tap, which steps frames: afterwards the thing may have
// popped or gone.
void tap_coin(Player& player, GameObject& thing) {
    engine::Vec2 at = player.screen_point(thing);
    if (pays_when_tapped(thing)) player.world().trace("autoplay coin");
    player.tap_at(at);
}

}  // namespace game
