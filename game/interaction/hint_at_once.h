#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace engine {
class World;
}

namespace game {

// When a hint hand may show: never while a finger is down or a menu pop-up is open
// (Wating_for_hint_script::popup_value), and only `delay` seconds after the last release, so a
// try that misses brings the hand straight back.
struct Hint_Timing {
    enum class Moment {
        // A finger is down or a pop-up is open: the hand goes.
        Hide,
        // Not long enough since the last release: the hand stays as it is.
        Wait,
        // The hand may show.
        Show,
    };
    // Seconds from the last release (or from a restart) to the hand.
    double delay = 0.8;
    double waited = 0;

    // Advances the wait by one frame.
    Moment next(const engine::World& world);
};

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
    // Another hand that this one makes way for: while that one is shown, this one is not (the
    // recipe book's hand, which leads in book mode).
    engine::Ref<engine::GameObject> Gives_Way_To;
    // Shown only while this is shown too (a parked bottle's tapping hand, which comes and goes
    // with the tilt card: both show the ways to pour it).
    engine::Ref<engine::GameObject> Only_While;
    // What the hand rides along with: the holder stays where it is, so the hand's way is shown
    // from wherever that has been left.
    engine::Ref<engine::GameObject> Rides_On;
    // Seconds from the holder being shown, or from the last release, to the hand.
    double delay = 0.8;
    void fields(engine::FieldList& f) const override { f.add("hint_hand", hint_hand); }

    void on_enable() override;
    void update() override;

private:
    Hint_Timing timing_;
};

// Puts a screen hand's fingertip (the middle of its picture) on a screen point. It hangs below
// its fingertip; near the bottom it leans over towards the middle of the screen, just enough to
// stay clear of the bottom strip where a banner may lie.
void Point_Hand_At(engine::GameObject& hand, engine::Vec2 at);

// In a kitchen only the step's own hint hand shows: the recipe book's hand, left over from the
// dish selection, is put away when the kitchen starts; a kitchen with a choice of the recipe
// brings it back there (Book_Hint_Hand).
class One_Hint_At_A_Time : public engine::Component {
public:
    void start() override;
};

}  // namespace game
