#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/scene_parts.h"

namespace game {
class LoadingHandeler_WJ;
}

// The pieces the menu screens share: the click that goes with every menu button, the loading
// screen, the privacy, exit and no-internet pop-ups.
namespace game::scenes::menu {

using common::Popup;
using engine::GameObject;
using engine::Ref;
using engine::World;

// A button listener that clicks first, then does `fn`.
std::function<void()> click_then(std::function<void()> fn);

// The loading screen "NAME" over the whole screen: a pot while it loads, the bar with its
// percentage, then the tapping hand and "Tap to continue!". Hidden until shown; the caller
// sets its target.
struct LoadingScreen {
    Ref<GameObject> root;
    Ref<LoadingHandeler_WJ> handler;
};
LoadingScreen loading_screen(World& world, Ref<GameObject> canvas, std::string name);

// The consent panel "Privacy_Panel" of a first start: accept, decline ("No, thanks") and
// close, and, when `policy_link`, the button `read_policy` opens the policy with.
struct PrivacyPopup {
    Popup popup;
    Ref<GameObject> accept, decline, close;
};
PrivacyPopup privacy_popup(World& world, Ref<GameObject> canvas, std::function<void()> read_policy,
                           bool policy_link = true);

// The "leave the game?" pop-up "Exit_Panel_Pop_Up" with its yes and no buttons.
struct ExitPopup {
    Ref<GameObject> root;
    Ref<GameObject> yes, no;
};
ExitPopup exit_popup(World& world, Ref<GameObject> parent);

// The no-internet check "No_Internet" with its pop-up, on a canvas over everything.
Ref<GameObject> no_internet_popup(World& world);

}  // namespace game::scenes::menu

// The buttons that lead to a mini-game, on the main menu and beside the level-complete card.
namespace game::scenes::minigame {

// A round button that loads a mini-game, with a click and a little rock to say "play me".
engine::Ref<engine::GameObject> game_button(engine::World& world, std::string name,
                                            engine::Ref<engine::GameObject> parent, std::string sprite,
                                            common::Place place, std::string_view scene_name);

// The shelf game's button: the shelf game played on its own, back to the main menu at its end
// rather than on into the kitchen of a dish.
engine::Ref<engine::GameObject> shelf_game_button(engine::World& world, std::string name,
                                                  engine::Ref<engine::GameObject> parent, common::Place place);

}  // namespace game::scenes::minigame
