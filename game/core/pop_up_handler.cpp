#include "game/core/pop_up_handler.h"

#include "engine/log.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/coin_handler.h"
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
    invoke(0.1, [] {
        if (auto& wallet = CoinHandler::Instance; wallet) wallet->StartLevelCompleteCoin();
    });
    // The button that opened the shower takes no second press.
    if (auto b = OpenerBtn->component<engine::Button>()) b->interactable = false;
}

void PopUpHandler::ActiveLevelComplete_CoinCounterPopUp() {
    LevelComplete_CoinCounterPopUp->set_active(true);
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
    if (halper) halper->PlaySound("CelClapping");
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
    });
    return &ops;
}

}  // namespace game
