#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/sequence.h"
#include "engine/slot.h"

namespace game {

// The idle hint: shows hint_hand ten seconds after the child last let go of the screen, and
// hides it at the next press or while a menu pop-up is open.
class Wating_for_hint_script : public engine::Component {
public:
    engine::Ref<engine::GameObject> hint_hand;
    // The pending ten-second wait (empty when none).
    engine::SequenceHandle waitingCourtine;
    // Nonzero while a menu pop-up is open; shared by every idle hint, 0 whenever one starts.
    static engine::Slot<int> popup_value;

    void start() override;
    void update() override;
    engine::Sequence Check_screen_touch();

private:
    void Stop_Waiting();
};

// Switches a set of buttons off while its object is active; Btn_Box_Collider_Active switches them
// back on.
class For_Deactive_BoxCollider_Btn : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Btn_list;

    void on_enable() override;
    void Btn_Box_Collider_Active();
    const engine::Operations* operations() const override;
};

// Switches every button tagged "btn" off and on, and toggles the touch blocker.
class Deactive_Btn_2 : public engine::Component {
public:
    void Deactive_Btn();
    void Active_Btn();
    // The touch blocker "BoxCollider_Btn_Active_Deactive": out (scale 0) it comes in at once; in
    // (scale 6) it shrinks away over 2 s; on its way it is left alone. Without it, the home
    // button's collider is toggled instead.
    void Active_Boxcollider_Object();
    void False_Box_Coll();
    const engine::Operations* operations() const override;
};

// Lifts a pop-up's sprites onto the upper sorting layer while it is shown.
class Layer_Script : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> Sprite_Obj;

    void on_enable() override;
    void on_disable() override;
};

// Whether a scene button is switched on: its box collider, or failing that its button component.
void Set_Button_On(engine::GameObject& button, bool on);

}  // namespace game
