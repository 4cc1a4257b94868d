#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class World;

// Sends the one pointer's press, drag and release to the object the press landed on.
// A press goes to the top-most screen UI element that catches touches (an enabled Image with
// raycast_target, taken by the nearest object at or above it whose component handles the
// pointer; if none does, the UI swallows the press), else to the nearest world collider.
// That object's components then hear drag every following frame while the pointer is held and
// release when it lets go, wherever the pointer is by then. A component destroyed or disabled
// in between hears nothing more. Runs once per frame, after the starts and before the updates.
class PointerRouter {
public:
    explicit PointerRouter(World& world);
    void route();

    // The object the current press went to (empty when none, or once it is released).
    Ref<GameObject> target() const { return target_; }
    // The top-most touch-catching UI object under a screen point, whether or not it takes presses.
    Ref<GameObject> ui_object_at(Vec2 screen) const;
    // Where a press at this screen point would go; empty when nothing is there or the UI swallows it.
    Ref<GameObject> target_at(Vec2 screen) const;
    // Presses that begin in the next `seconds` of real time go nowhere (the finger that just
    // changed the scene must not press on in the next one).
    void hold_presses(double seconds);
    // Until when (real time) presses go nowhere; in the past when they are heard.
    double presses_held_until() const { return presses_held_until_; }

private:
    void press(Vec2 screen);
    template <class Fn>
    void deliver(const char* what, Fn&& fn);
    void end_press();

    World& world_;
    Ref<GameObject> target_;
    std::vector<Ref<Component>> listeners_;
    double presses_held_until_ = -1;
};

}  // namespace engine
