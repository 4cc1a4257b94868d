#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/slot.h"

namespace game {

// A heading that takes another's place while it is shown: the coin shower's "Tap the coins!"
// stands where the stars card's "Well done!" was, and the card's title comes back when it goes.
class Takes_Place_Of : public engine::Component {
public:
    engine::Ref<engine::GameObject> Other;

    void fields(engine::FieldList& f) const override;
    void on_enable() override;
    void on_disable() override;
};

// An older level-complete panel: the panel bounces in, the mascot strikes a pose, then another,
// and one of the scene's cheers plays.
class LevelCompleteManager : public engine::Component {
public:
    static engine::Slot<engine::Ref<LevelCompleteManager>> Instance;

    engine::Ref<engine::SpriteRenderer> PuppyObj;
    // Sprite names: at least four first poses and three second ones.
    std::vector<std::string> PuppySprt1;
    std::vector<std::string> PuppySprt2;
    int ActivePuppy = 1;
    // May be absent.
    engine::Ref<engine::GameObject> DisAbleBtn;
    engine::Ref<engine::GameObject> NextBtn;

    void fields(engine::FieldList& f) const override;
    void on_enable() override;

    void changePuppySprt();
    void OnClickNextBtn();
    void ActiveNextBtn();

    const engine::Operations* operations() const override;
};

// Brings the scene's "next" button on screen at the end of a level, with sparkles and sounds;
// while shown, its own object slides across again and again.
class Indi1 : public engine::Component {
public:
    void fields(engine::FieldList& f) const override;
    void on_enable() override;
    void endscene();
    void nexteffect();
    const engine::Operations* operations() const override;
};

// The same without the sparkles.
class scenefinish : public engine::Component {
public:
    void fields(engine::FieldList& f) const override;
    void endscene();
    void nexteffect() {}
    const engine::Operations* operations() const override;
};

}  // namespace game
