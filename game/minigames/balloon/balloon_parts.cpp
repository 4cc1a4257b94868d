/*
 * Handles what happens to a balloon during a round and how a lost round closes. A press adds to
 * the counts in Baloon_Handler and GameManager, plays the effects, pays a coin if the balloon
 * carries one, and destroys it. A balloon that touches the line instead closes the round and stops
 * the spawner; after a short delay the score panel is filled from the handler's counts and the
 * balloons are cleared.
 */
#include "game/minigames/balloon/balloon_parts.h"

#include "engine/prefs.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/coin_handler.h"
#include "game/core/game_manager.h"
#include "game/core/pref_keys.h"
#include "game/minigames/balloon/controller.h"
#include "game/minigames/round_end.h"

namespace game {

namespace {
constexpr double kPanelAfter = 0.3;
}

engine::Slot<engine::Ref<Baloon_GameOver>> Baloon_GameOver::instance;
engine::Slot<engine::Ref<Baloon_Score>> Baloon_Score::instance;

// --- a balloon ---

void Baloon_Pressed::on_pointer_down() {
    Baloon_Handler* handler = Baloon_Handler::instance.try_get();
    if (handler == nullptr || destroyed()) return;
    handler->maxPop += 1;
    handler->Score->text = std::to_string(handler->maxPop);
    handler->baloonBlast->play();

    std::string code;
    // The sprite's name doubles as the colour code; with no renderer it stays empty and AudioPlay
    // returns without effects.
    if (auto sprite = component<engine::SpriteRenderer>()) code = sprite->sprite;
    handler->AudioPlay(code);

    // The first child is the coin badge, which the spawner switches on for some balloons; only an
    // active one pays.
    engine::GameObject* badge = transform().child(0);
    if (badge != nullptr && badge->active_self()) {
        // The round's count is what the balance gained.
        if (CoinHandler* wallet = CoinHandler::Instance.try_get()) handler->EarnCoin += wallet->AddSimpleCoin(1, "tap");
    }
    // Counted apart from maxPop: the spawner compares this one with its target to decide the win.
    GameManager::Instance().G_Balloon_Count += 1;
    world().destroy(game_object());
}

void Baloon_Pressed::ObjectDestroy() { world().destroy(game_object()); }

// --- the line ---

void Baloon_GameOver::on_trigger_enter_2d(engine::GameObject& other) {
    // The first balloon ends the round; others arriving before the panel fills change nothing.
    if (other.tag != "Player" || over_) return;
    over_ = true;
    trace_round_end(world(), "balloon", Round::Lost);
    GameOver->set_active(true);
    if (Baloon_Handler* handler = Baloon_Handler::instance.try_get()) handler->isBaloon = false;
    GameOverbg->set_active(true);
    tween_scale(GameOverbg, {1, 1, 1}, 1);
    Baloon_Generator::Baloon_Gene_Bool = false;
    invoke(kPanelAfter, [this] { OncheckLevel(); });
}

void Baloon_GameOver::OncheckLevel() {
    if (Baloon_Score* panel = Baloon_Score::instance.try_get()) panel->OnCheckLevelFailed();
    game_object().set_active(false);
    for (auto& balloon : world().find_all_with_tag("Player")) world().destroy(balloon);
}

const engine::Operations* Baloon_GameOver::operations() const {
    static const engine::Operations ops =
        engine::operations_of<Baloon_GameOver>({{"OncheckLevel", &Baloon_GameOver::OncheckLevel}});
    return &ops;
}

// --- the game-over panel ---

void Baloon_Score::fields(engine::FieldList& f) const {
    f.add("HighScore", HighScore)
        .add("BestScore", BestScore)
        .add("CurrentScore", CurrentScore)
        .add("CoinsScore", CoinsScore)
        .add("bestObj", bestObj)
        .add("currentObj", currentObj)
        .add("HighScoreobj", HighScoreobj);
}

void Baloon_Score::start() {
    // OncheckLevel reaches the panel through this slot and skips the scores if start has not run.
    instance = ref<Baloon_Score>();
    HighScore->text = std::to_string(world().prefs().get_int(pref::Score));
}

void Baloon_Score::OnCheckLevelFailed() {
    int best = world().prefs().get_int(pref::Score);
    Baloon_Handler* handler = Baloon_Handler::instance.try_get();
    int n = handler ? handler->maxPop : 0;
    // A tie is no new best: with 12 stored, 12 pops show the plain score and 13 are saved as the
    // new best.
    if (n > best) {
        world().prefs().set_int(pref::Score, n);
        BestScore->text = std::to_string(n);
        CurrentScore->text = std::to_string(n);
        bestObj->set_active(true);
        HighScoreobj->set_active(false);
    } else {
        currentObj->set_active(true);
        CurrentScore->text = std::to_string(n);
        HighScoreobj->set_active(true);
    }
    CoinsScore->text = std::to_string(handler ? handler->EarnCoin : 0);
}

}  // namespace game
