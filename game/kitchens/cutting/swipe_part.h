#pragma once

#include "engine/audio.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/interaction/notification.h"

namespace game {

// A part of a vegetable that the child swipes away or touches (a skin, a stalk, the vegetable
// itself) before the knife comes. What every such part has: the finger's offset, the public
// hooks, the last local position seen, its sound and the hint hand that points at it.
class Swipe_Part : public engine::Component {
public:
    // Only z is read: the depth handed to the pointer's screen-to-world conversion.
    engine::Vec3 screenPoint{};
    // Part position minus pointer world point, taken at the press.
    engine::Vec3 offset{};
    // Public hooks, invoked at the press, when a drag frame is done with, and at release.
    Notification ActionDownEvent, ActionMoveEvent, ActionUpEvent;
    // Whether the last drag frame moved the part; true until the part was swiped or touched.
    bool moving = false;
    bool count_bool = false;
    // The part's local position as last seen.
    engine::Vec3 Cpos{};
    engine::Ref<engine::AudioSource> Swipe_s;
    engine::Ref<engine::GameObject> Hand;

    void start() override;

protected:
    // The pointer's world point at the depth of screenPoint.z.
    engine::Vec3 Pointer_World_Point() const;
    void Take_Offset();
    // Sets moving: whether the part's local position differs from Cpos, which then follows it.
    bool Moved_Since_Last();
    // Shrinks the part's touch box to nothing: it can no longer be pressed.
    void Out_Of_Reach();
};

// A vegetable part that is swiped away: it follows the finger, and the first frame in which it
// moves it vanishes into its animation with a swish, once; it can never be pressed again. What
// the swipe brings next is the member's own line, 0.7 s later.
class Flower_Swipe_Core : public Swipe_Part {
public:
    // The animation shown when the part is swiped.
    engine::Ref<engine::GameObject> Anim_Object;

    void on_pointer_down() override;
    void on_pointer_drag() override;
    void on_pointer_up() override;
    void fields(engine::FieldList& f) const override;

    engine::Sequence Swipe_Frame();

protected:
    // What the swipe brings, 0.7 s after it.
    virtual void Swiped() = 0;
};

}  // namespace game
