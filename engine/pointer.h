#pragma once

#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class World;

// A pop-up or a full-screen card that holds the child's hands while it is shown: a press
// outside it goes nowhere, and the back key is its own. Shown modals stack in the order they
// are drawn; the one drawn on top takes the touches and the back key, so a back press does
// one thing, on the top-most card, and never reaches the screen under it.
class Modal : public Component {
public:
    // The button the back key presses (a close, a No, a Stay). While it is hidden or cannot be
    // pressed (a card before its close button shows), the back key does nothing.
    Ref<GameObject> back_button;
    // What the back key does when there is no such button; empty: nothing.
    std::function<void()> on_back;
    // Parts of the pop-up that hang elsewhere in the tree (the coins a shower throws onto a
    // layer of their own): presses on them count as inside.
    std::vector<Ref<GameObject>> parts;

    // The object is the pop-up's own or one of its parts' (or inside one).
    bool holds(const GameObject& object) const;

    // Takes this frame's back press, as every modal on top does.
    void back();
};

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
    // While a modal is shown only what lies inside the top-most one can be pressed.
    Ref<GameObject> target_at(Vec2 screen) const;
    // The shown modal drawn on top of the others, or null.
    Modal* top_modal() const;
    // Presses that begin in the next `seconds` of real time go nowhere (the finger that just
    // changed the scene must not press on in the next one).
    void hold_presses(double seconds);
    // Until when (real time) presses go nowhere; in the past when they are heard.
    double presses_held_until() const { return presses_held_until_; }

private:
    // The canvases that catch touches, top-most first.
    std::vector<GameObject*> canvases_from_top() const;
    Ref<GameObject> ui_object_in(Vec2 screen, const Modal* within) const;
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
