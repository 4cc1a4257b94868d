#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/coin_wallet.h"
#include "game/core/scene_parts.h"

namespace game {
class PopUpHandler;
class Star_Controller;
}  // namespace game

// The end-of-dish pieces a scene adds with one call: the coin counter with the skill bar, and
// the level-complete pop-ups (the stars, the shower of big coins, the earned-coins counter with
// its double-coins button and its Next).
namespace game::scenes::level_complete {

using engine::GameObject;
using engine::Ref;
using engine::World;

// The wallet these pop-ups pay into, by the names its callers know it by here.
using wallet::add_coin_wallet;
using wallet::CoinWallet;
using wallet::kWalletMenus;
using wallet::kWalletTopRight;
using wallet::WalletPlaces;

// The wallet and the pop-ups. Showing `star_popup` (the topping scene's Level_Cmp_Pop_Up)
// starts the stars; its Next opens the coin shower.
struct LevelComplete {
    CoinWallet coins;
    Ref<GameObject> star_popup;
    // The stars' card, for a scene's own buttons on it (the topping scene's share button).
    Ref<GameObject> star_card;
    Ref<Star_Controller> stars;
    Ref<PopUpHandler> popups;
};
LevelComplete add_level_complete(World& world, const WalletPlaces& places = {});

}  // namespace game::scenes::level_complete
