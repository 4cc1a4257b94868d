#pragma once

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// A step's hint hand that comes at once: it shows a moment after its holder is shown (the step
// has become possible), hides while a finger is down, and shows again a moment after the finger
// is lifted, so a try that misses brings the hand straight back. It stays hidden while a menu
// pop-up is open (Wating_for_hint_script::popup_value), and never changes when a step happens.
// It points only at something that answers: while its Target is shown and can be touched.
class Hint_At_Once : public engine::Component {
public:
    engine::Ref<engine::GameObject> hint_hand;
    // What the hand points at; none: the hand shows whenever its holder does.
    engine::Ref<engine::GameObject> Target;
    // Seconds from the holder being shown, or from the last release, to the hand.
    double delay = 0.8;
    void fields(engine::FieldList& f) const override { f.add("hint_hand", hint_hand); }

    void on_enable() override;
    void update() override;

private:
    double waited_ = 0;
};

// In a kitchen only the step's own hint hand shows: the recipe book's hand, left pointing at its
// book button from the dish selection, is put away when the kitchen starts.
class One_Hint_At_A_Time : public engine::Component {
public:
    void start() override;
};

}  // namespace game
