#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/slot.h"

namespace game {

// On each balloon: a press pops it.
class Baloon_Pressed : public engine::Component {
public:
    void on_pointer_down() override;
    void ObjectDestroy();
};

// The line at the top of the sky: the first balloon that reaches it ends the round.
class Baloon_GameOver : public engine::Component {
public:
    // Never set.
    static engine::Slot<engine::Ref<Baloon_GameOver>> instance;

    engine::Ref<engine::GameObject> GameOver;
    engine::Ref<engine::GameObject> GameOverbg;

    void fields(engine::FieldList& f) const override { f.add("GameOver", GameOver).add("GameOverbg", GameOverbg); }
    void on_trigger_enter_2d(engine::GameObject& other) override;
    void OncheckLevel();

    const engine::Operations* operations() const override;

private:
    bool over_ = false;
};

// The game-over panel: the round's pops against the best ever ("Score"), and its coins.
class Baloon_Score : public engine::Component {
public:
    static engine::Slot<engine::Ref<Baloon_Score>> instance;

    engine::Ref<engine::Text> HighScore, BestScore, CurrentScore, CoinsScore;
    // The new-best banner, the score banner and the best-score line.
    engine::Ref<engine::GameObject> bestObj, currentObj, HighScoreobj;

    void fields(engine::FieldList& f) const override;
    void start() override;
    void OnCheckLevelFailed();
};

}  // namespace game
