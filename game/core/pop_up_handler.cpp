/*
 * Shows and hides the scene's coin pop-ups and links them to the wallet, the sounds and the mode
 * tiles. Instance is filled in start(), so the handler can be reached through it only after that.
 * At the end of a level the coin pop-up starts the coin fall; the counter pop-up then opens, asks
 * the wallet to count and plays the cheer. The coin shop has its own path: opening it turns the
 * tiles off and the blocker on, and closing it undoes both.
 */
#include "game/core/pop_up_handler.h"

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/core/coin_handler.h"
#include "game/core/layers.h"
#include "game/core/scene_names.h"
#include "game/core/sound_halper.h"

namespace game {

engine::Slot<engine::Ref<PopUpHandler>> PopUpHandler::Instance;

void PopUpHandler::fields(engine::FieldList& f) const {
    f.add("DisableBtnObj", DisableBtnObj)
        .add("LevelComplete_CoinPopUp", LevelComplete_CoinPopUp)
        .add("LevelComplete_CoinCounterPopUp", LevelComplete_CoinCounterPopUp)
        .add("NextBtn", NextBtn)
        .add("OpenerBtn", OpenerBtn);
}

void PopUpHandler::start() { Instance = ref<PopUpHandler>(); }

void PopUpHandler::Active_LevelComplete_CoinPopUp() {
    DisableBtnObj->set_active(true);
    LevelComplete_CoinPopUp->set_active(true);
    // The coin fall starts 0.1 s after the pop-up is activated. The callback captures nothing and
    // looks the wallet up when it fires, so without a wallet the pop-up still shows but no fall is
    // started.
    invoke(0.1, [] {
        if (auto& wallet = CoinHandler::Instance; wallet) wallet->StartLevelCompleteCoin();
    });
    // The button that opened the shower takes no second press.
    if (auto b = OpenerBtn->component<engine::Button>()) b->interactable = false;
}

void PopUpHandler::ActiveLevelComplete_CoinCounterPopUp() {
    LevelComplete_CoinCounterPopUp->set_active(true);
    // Index 2 is the third child, counting from zero; with fewer children nothing is hidden. The
    // coin pop-up itself stays active.
    if (engine::GameObject* third = LevelComplete_CoinPopUp->transform().child(2)) third->set_active(false);
    tween_scale(LevelComplete_CoinCounterPopUp, {1, 1, 1}, 1).ease(engine::Ease::Linear);
    if (auto& wallet = CoinHandler::Instance; wallet) wallet->EarnCoinPopUp();
    start_sequence(Cheer());
}

engine::Sequence PopUpHandler::Cheer() {
    co_await engine::wait(0.4);
    auto halper = world().find_component<SoundHalper>();
    if (!halper) {
        engine::log_line("'/Sound Halper'/ Not ACtive");
        co_return;
    }
    halper->PlaySound("WelDonMy");
    co_await engine::wait(0.3);
    // The helper is tested again because it may have been destroyed during the 0.3 s wait.
    if (halper) halper->PlaySound("CelClapping");
}

namespace {

void set_canvas_order(const engine::Ref<engine::GameObject>& popup, int order) {
    if (engine::Canvas* canvas = engine::canvas_of(*popup)) canvas->sort_order = order;
}

// The coin shop is drawn over every other pop-up (and the blocker behind them) while it is open.
constexpr int kCoinShopOpenOrder = layers::Canvas_Popups + 10;
constexpr int kCoinShopClosedOrder = layers::Canvas_Popups + 1;

}  // namespace

// Only the colliders are switched, so the tile objects stay active. Each lookup is tested on its
// own, and one missing tile does not stop the other.
void Switch_Mode_Tiles(bool on) {
    for (std::string_view name : {"Order_Mode_New", "free_Mode_New"})
        if (auto o = engine::find(name))
            if (auto c = o->component<engine::Collider>()) c->set_enabled(on);
}

void PopUpHandler::OpenCoinShopPopUp() {
    if (!CoinShopPopUp) return;
    Switch_Mode_Tiles(false);
    if (DisableBtnObj) DisableBtnObj->set_active(true);
    CoinShopPopUp->set_active(true);
    set_canvas_order(CoinShopPopUp, kCoinShopOpenOrder);
    // The starting pose is set on every opening: tilted 20 degrees and at 0.3 of its size, then
    // turned upright and grown to full size over the same 0.5 s. Without this a second opening
    // would begin from the finished pose and show no movement.
    CoinShopPopUp->transform().set_local_euler({0, 0, -20});
    CoinShopPopUp->transform().set_local_scale({0.3f, 0.3f, 1});
    tween_rotate(CoinShopPopUp, {0, 0, 0}, 0.5).ease(engine::Ease::Linear);
    tween_scale(CoinShopPopUp, {1, 1, 1}, 0.5).ease(engine::Ease::OutBack);
}

void PopUpHandler::CloseCoinShopPopUp() {
    if (!CoinShopPopUp) return;
    Switch_Mode_Tiles(true);
    if (DisableBtnObj) DisableBtnObj->set_active(false);
    set_canvas_order(CoinShopPopUp, kCoinShopClosedOrder);
    CoinShopPopUp->set_active(false);
}

// Leaves the tiles, the blocker and the raised canvas order as they are; CloseCoinShopPopUp is
// what restores them.
void PopUpHandler::DisableCoinShopPopUp() {
    if (CoinShopPopUp) CoinShopPopUp->set_active(false);
}

void PopUpHandler::OpenWatchVideoPopUP() {
    if (WatchVideoPopUp) WatchVideoPopUp->set_active(true);
}

void PopUpHandler::CloseWatchVideoPopUP() {
    if (WatchVideoPopUp) WatchVideoPopUp->set_active(false);
}

void PopUpHandler::LoadNextScene() {
    engine::log_line("Load Next Scene Here!. ");
    world().scenes().load(scene::SelectionScene);
}

const engine::Operations* PopUpHandler::operations() const {
    static const engine::Operations ops = engine::operations_of<PopUpHandler>({
        {"Active_LevelComplete_CoinPopUp", &PopUpHandler::Active_LevelComplete_CoinPopUp},
        {"ActiveLevelComplete_CoinCounterPopUp", &PopUpHandler::ActiveLevelComplete_CoinCounterPopUp},
        {"LoadNextScene", &PopUpHandler::LoadNextScene},
        {"OpenCoinShopPopUp", &PopUpHandler::OpenCoinShopPopUp},
        {"CloseCoinShopPopUp", &PopUpHandler::CloseCoinShopPopUp},
        {"DisableCoinShopPopUp", &PopUpHandler::DisableCoinShopPopUp},
        {"OpenWatchVideoPopUP", &PopUpHandler::OpenWatchVideoPopUP},
        {"CloseWatchVideoPopUP", &PopUpHandler::CloseWatchVideoPopUP},
    });
    return &ops;
}

}  // namespace game
