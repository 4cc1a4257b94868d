#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/scene_parts.h"
#include "game/effects/panel_effects.h"
#include "game/serving/level_complete/popups.h"

// What the mini-games share: their room (the camera, the backdrop, the cue player, the canvas
// with the way home to the main menu and "say it again", the coin wallet in the top right) and
// their end pop-ups, each with a home button and a play-again button.
namespace game::scenes::minigame {

using engine::GameObject;
using engine::Ref;
using engine::World;

struct RoomDef {
    std::string background{};
    std::string background_name{};
};
struct Room {
    Ref<GameObject> canvas;
    level_complete::CoinWallet coins;
};
Room room(World& world, RoomDef def);

struct EndPopupDef {
    std::string name{};
    Ref<GameObject> parent{};
    std::string title{};
    // Spoken and played when it comes up (clip names; empty for none).
    std::string voice{};
    std::string cheer{};
    // Three gold stars over the title, bursting in.
    bool stars = false;
    // The round's coins, counted up from 1 while the pop-up shows (none when unset).
    std::function<int()> coins{};
    // The scene the play-again button loads.
    std::string again_scene{};
};
struct EndPopup {
    Ref<GameObject> root, card;
    Ref<GameObject> home, again;
    Ref<engine::Text> coins;
    std::vector<Ref<GameObject>> stars;
};
// Hidden until the game shows it.
EndPopup end_popup(World& world, EndPopupDef def);

// The two buttons at the foot of an end pop-up's card: home to the main menu, and play again.
struct EndButtons {
    Ref<GameObject> home, again;
};
EndButtons end_buttons(World& world, const std::string& name, Ref<GameObject> card, std::string again_scene);

// The wallet of a round that ends in `won`: the round's coin count is its earned-coins text,
// and the pop-up's stars are where its big coins would land.
void wire_wallet(const Room& room, const EndPopup& won);

}  // namespace game::scenes::minigame

namespace game {

// Keeps the banner away while a mini-game runs: they are played all over the screen, and what
// rises or falls there must be in view from the moment it appears.
// A banner that was up before comes back when the game is left.
class Minigame_No_Banner : public engine::Component {
public:
    void start() override;
    void update() override;
    void on_destroy() override;

private:
    bool hid_ = false;
};

// Shows the round's coins on the pop-up's coin text, with its blink, whenever the pop-up is shown.
class Round_Coins_Count_Up : public engine::Component {
public:
    std::function<int()> Coins;
    engine::Ref<TextEnable> Counter;

    void fields(engine::FieldList& f) const override { f.add("Counter", Counter); }
    void on_enable() override;
};

}  // namespace game
