#pragma once

#include <string>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/scene_parts.h"

namespace game {
class CoinHandler;
class UiBurst;
}  // namespace game

// The coin counter with the skill bar at the top of a screen, which the kitchens, the menus'
// coin shop, the mini-games and the end-of-dish pop-ups all pay into.
namespace game::scenes::wallet {

using engine::GameObject;
using engine::Ref;
using engine::World;

// Where the coin counter and the skill bar sit on the screen (canvas units of a 1280 x 720
// canvas); unless a scene has places of its own for them, side by side at the top left.
struct WalletPlaces {
    common::Place coins{{150, -62}, {220, 100}, {0, 1}};
    common::Place skill_bar{{400, -62}, {280, 100}, {0, 1}};
    // Both drawn smaller where a scene has little room for them.
    float scale = 1;
};
// Side by side along the top right, clear of a kitchen's home and say-it-again buttons on the left
// and of the recipe book's points bar in the middle.
inline constexpr WalletPlaces kWalletTopRight{.coins = {{-130, -60}, {220, 90}, {1, 1}},
                                              .skill_bar = {{-365, -60}, {240, 90}, {1, 1}}};

// The menus': the coins small beside the home button, the skill bar small at the top right, both
// clear of the home button, the title and the recipe book's pages.
inline constexpr WalletPlaces kWalletMenus{.coins = {{245, -58}, {220, 100}, {0, 1}},
                                           .skill_bar = {{-250, -58}, {280, 100}, {1, 1}},
                                           .scale = 0.75f};

// The coin counter and skill bar, on a canvas of their own over the scene, with the layers the
// flying coins and stars cross the screen in.
struct CoinWallet {
    Ref<GameObject> canvas;
    // Pop-ups go in here, under the counter, so the coins fly over them into it.
    Ref<GameObject> popups_layer;
    Ref<CoinHandler> wallet;
};
CoinWallet add_coin_wallet(World& world, const WalletPlaces& places = {});

// --- pieces the wallet shares with the pop-ups that pay into it ---

// A sound on an object that has other work too (a star's chime on its text).
Ref<engine::AudioSource> add_sound(Ref<GameObject> object, std::string clip);

// A sparkle of UI particles at a place, played when asked or, with `on_show`, each time it is shown.
struct BurstDef {
    std::string name{};
    Ref<GameObject> parent{};
    common::Place place{};
    std::string sprite{};
    bool on_show = false;
};
Ref<UiBurst> add_burst(World& world, BurstDef def);

}  // namespace game::scenes::wallet
