#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// The holder of the achievements button that stays on screen across scenes. Only the first
// holder lives: one arriving with a later scene destroys itself at once.
class Hidden_Button_Access : public engine::Component {
public:
    static engine::Slot<engine::Ref<Hidden_Button_Access>> _inst;

    // The achievements button itself.
    engine::Ref<engine::GameObject> Achevement_Btn_Inst;

    void fields(engine::FieldList& f) const override;
    void start() override;
};

// On the kept button's canvas: while a pop-up of the scene is up on a canvas below it, the button
// is not drawn, so it never shows over the pop-up's veil (nor takes a touch meant for it).
class Achievements_Button_Under_Pop_Ups : public engine::Component {
public:
    void update() override;
};

// What the menus do with the kept achievements button when they start: show it again when its
// holder "Achi_Btn_dont_destroy" is there, and put "Achievements Button" at its menu size.
void Show_Achievements_Button();
// What a loading screen does with it: shrink "Achievements Button" to nothing.
void Hide_Achievements_Button();

}  // namespace game
