#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/scene_parts.h"
#include "game/economy/lock_popups.h"
#include "game/effects/scene_props.h"

// The opening every menu screen shares, in the order the screen's pieces start in: the camera,
// the screen's background, the cue player with the music, the prompt spoken as it opens, the
// object that carries the screen's controller, and the canvas its buttons go on.
namespace game {
class Home_Btn;
}  // namespace game

namespace game::scenes::menu {

using engine::GameObject;
using engine::Ref;
using engine::World;

struct RoomDef {
    std::string background{};
    // Spoken as the screen comes up; none without a clip.
    std::string voice{};
    std::string voice_clip{};
    // The controller's object; none without a name.
    std::string controller{};
    // The home button's script on the controller's object, for a screen with a home button.
    bool home = false;
};
struct Room {
    Ref<GameObject> controller;
    Ref<Home_Btn> home;
    Ref<GameObject> ui;
};
Room room(World& world, RoomDef def);

// A menu's title: the banner that bobs once as its screen opens, with the words on it in cream.
struct TitleDef {
    Ref<GameObject> parent{};
    common::Place place{};
    props::Bob bob = props::Bob::Down;
    float bob_by = 0;
    std::string text{};
    common::Place text_place{};
    float text_size = 54;
};
Ref<GameObject> title(World& world, TitleDef def);

// A menu's coin counter and its coin shop, for when something costs more than the child has.
// The counter comes with the level-complete pop-ups, hidden in a menu, which bring the scene's
// pop-up handler.
struct CoinShopDef {
    // The shop's unlock pop-up also offers a video that plays a locked recipe once.
    bool play_once_video = false;
};
economy::LockPopups coin_shop(World& world, CoinShopDef def);

}  // namespace game::scenes::menu
