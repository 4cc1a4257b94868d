#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/scene_parts.h"

namespace game {
class PopUpHandler;
class UnlockLevelWithCoin;
}  // namespace game

// The economy pop-ups: the coin shop of a menu with its watch-video button (a video for 50
// coins) and, where a scene has level or page locks, their unlock pop-up; and the "+20" pop-up
// of a scene whose items are bought with coins.
namespace game::scenes::economy {

struct LockPopups {
    engine::Ref<PopUpHandler> popups;
    engine::Ref<UnlockLevelWithCoin> unlock;
};

// A watch-video button: a tap clicks and asks for a rewarded video of reward kind `reward`
// (RewardVideoAdCaller_WJ::kCoins and its siblings).
engine::Ref<engine::Button> video_button(engine::World& world, const std::string& name,
                                         engine::Ref<engine::GameObject> parent, common::Place place, int reward);

// The coin shop and the unlock pop-up, in the layer under a menu's coin counter, for the scene's
// one pop-up handler (both come with the level-complete pieces a menu keeps hidden).
struct LockPopupsDef {
    engine::Ref<PopUpHandler> popups{};
    engine::Ref<engine::GameObject> layer{};
    // The unlock pop-up also offers a video that plays a locked recipe once.
    bool play_once_video = false;
};
LockPopups add_lock_popups(engine::World& world, LockPopupsDef def);

// The "+20" pop-up, over the item pop-ups: a video for 20 coins, for a child short of coins for
// an item. It is the scene's watch-video pop-up of `popups`, and closes once the video has paid.
engine::Ref<engine::GameObject> add_watch_video_popup(engine::World& world, engine::Ref<PopUpHandler> popups);
// Opens the scene's "+20" pop-up, unless the parents have switched the video offers off.
void open_watch_video_popup();

}  // namespace game::scenes::economy
