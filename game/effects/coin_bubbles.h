#pragma once

#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/coin_wallet.h"

namespace game {
class BubbleEffect;
}  // namespace game

namespace game::scenes::effects {

// A few bubbles floating up through a kitchen in its first seconds, with the coin counter and
// skill bar they pay into at the top of the screen: a coin bubble the child pops sends a coin
// and a skill star flying to them, a heart bubble just pops.
struct CoinBubbles {
    wallet::CoinWallet coins;
    engine::Ref<BubbleEffect> spawner;
};
CoinBubbles add_coin_bubbles(engine::World& world);

}  // namespace game::scenes::effects
