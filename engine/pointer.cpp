#include "engine/pointer.h"

#include <algorithm>
#include <vector>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {

namespace {

bool catches_touches(const GameObject& o) {
    for (auto& image : o.components<Image>())
        if (image->enabled() && image->raycast_target) return true;
    return false;
}

bool is_part(const GameObject& o, const Modal& modal) {
    if (&o == &modal.game_object()) return true;
    for (auto& part : modal.parts)
        if (part.try_get() == &o) return true;
    return false;
}

// Depth-first in draw order, so the last hit is the one drawn on top. A nested canvas is
// its own layer and is visited with the canvases. With `within`, only that pop-up's part of
// the tree counts.
void find_top_hit(GameObject& o, Vec2 screen, const Modal* within, bool in_part, GameObject*& hit) {
    in_part = in_part || (within && is_part(o, *within));
    if (in_part && catches_touches(o) && ui_screen_rect(o).contains(screen)) hit = &o;
    for (GameObject* child : o.transform().children()) {
        if (child->destroyed() || !child->active_self() || child->component<Canvas>()) continue;
        find_top_hit(*child, screen, within, in_part, hit);
    }
}

// The last shown modal in draw order under `o`.
void find_top_modal(GameObject& o, Modal*& top) {
    for (auto& m : o.components<Modal>())
        if (!m->destroyed() && m->enabled()) top = m.try_get();
    for (GameObject* child : o.transform().children()) {
        if (child->destroyed() || !child->active_self() || child->component<Canvas>()) continue;
        find_top_modal(*child, top);
    }
}

bool can_press(const GameObject& o) {
    if (o.destroyed() || !o.active_in_hierarchy()) return false;
    auto button = o.component<Button>();
    return !button || button->interactable;
}

bool takes_presses(const GameObject& o) {
    for (auto& c : o.all_components())
        if (!c->destroyed() && c->enabled() && c->handles_pointer()) return true;
    return false;
}

}  // namespace

bool Modal::holds(const GameObject& object) const {
    for (const GameObject* o = &object; o; o = o->transform().parent())
        if (is_part(*o, *this)) return true;
    return false;
}

void Modal::back() {
    GameObject* button = back_button.try_get();
    if (button && can_press(*button)) {
        if (auto b = button->component<Button>()) b->click();
        return;
    }
    if (!button && on_back) on_back();
}

PointerRouter::PointerRouter(World& world) : world_(world) {}

std::vector<GameObject*> PointerRouter::canvases_from_top() const {
    // Highest sort order first; among equals the later one draws on top.
    std::vector<std::pair<int, GameObject*>> canvases;
    const auto& objects = world_.objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject& o = **it;
        if (o.destroyed() || !o.active_in_hierarchy()) continue;
        auto canvas = o.component<Canvas>();
        if (canvas && canvas->enabled()) canvases.emplace_back(canvas->sort_order, &o);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<GameObject*> roots;
    roots.reserve(canvases.size());
    for (auto& entry : canvases) roots.push_back(entry.second);
    return roots;
}

Ref<GameObject> PointerRouter::ui_object_in(Vec2 screen, const Modal* within) const {
    for (GameObject* root : canvases_from_top()) {
        GameObject* hit = nullptr;
        find_top_hit(*root, screen, within, within == nullptr || within->holds(*root), hit);
        if (hit) return hit->ref();
    }
    return {};
}

Ref<GameObject> PointerRouter::ui_object_at(Vec2 screen) const { return ui_object_in(screen, nullptr); }

Modal* PointerRouter::top_modal() const {
    for (GameObject* root : canvases_from_top()) {
        Modal* top = nullptr;
        find_top_modal(*root, top);
        if (top) return top;
    }
    return nullptr;
}

Ref<GameObject> PointerRouter::target_at(Vec2 screen) const {
    const Modal* modal = top_modal();
    if (auto ui = ui_object_in(screen, modal)) {
        for (GameObject* o = ui.try_get(); o; o = o->transform().parent()) {
            if (takes_presses(*o)) return o->ref();
            if (modal && is_part(*o, *modal)) break;
        }
        // The UI covers the world here: nobody takes the press.
        return {};
    }
    // A pop-up on the screen keeps the world out of reach.
    if (modal) return {};
    return world_.physics().pick(screen);
}

template <class Fn>
void PointerRouter::deliver(const char* what, Fn&& fn) {
    GameObject* o = target_.try_get();
    if (!o || o->destroyed() || !o->active_in_hierarchy()) {
        listeners_.clear();
        return;
    }
    for (auto& listener : listeners_) {
        Component* c = listener.try_get();
        if (!c || c->destroyed() || !c->enabled()) {
            listener = nullptr;
            continue;
        }
        // An earlier listener may have hidden or destroyed the object.
        if (o->destroyed() || !o->active_in_hierarchy()) {
            listeners_.clear();
            return;
        }
        world_.guarded(o, what, [&] { fn(*c); });
    }
}

void PointerRouter::press(Vec2 screen) {
    target_ = target_at(screen);
    listeners_.clear();
    GameObject* o = target_.try_get();
    if (!o) return;
    for (auto& c : o->all_components())
        if (!c->destroyed() && c->enabled()) listeners_.emplace_back(c.get(), c->token());
    deliver("on_pointer_down", [](Component& c) { c.on_pointer_down(); });
}

void PointerRouter::end_press() {
    deliver("on_pointer_up", [](Component& c) { c.on_pointer_up(); });
    target_ = nullptr;
    listeners_.clear();
}

void PointerRouter::hold_presses(double seconds) { presses_held_until_ = world_.real_time() + seconds; }

void PointerRouter::route() {
    Input& in = world_.input();
    // The back key belongs to the top-most pop-up or card: it closes that one (or, while its
    // close button is not there yet, nothing) and no script under it hears the press.
    if (in.back_released_this_frame)
        if (Modal* top = top_modal()) {
            in.take_back();
            world_.guarded(&top->game_object(), "back key", [top] { top->back(); });
        }
    bool pressed = in.pointer_pressed_this_frame;
    bool held = in.pointer_held;
    // The earlier press ended (a release, or a new press after a release this frame).
    if (!listeners_.empty() && (pressed || !held)) end_press();
    if (pressed && world_.real_time() < presses_held_until_) {
        // Nobody hears this press, its drag or its release.
    } else if (pressed) {
        press(in.pointer_position);
        // Pressed and let go within one frame: a tap.
        if (!held) end_press();
    } else if (held && !listeners_.empty()) {
        deliver("on_pointer_drag", [](Component& c) { c.on_pointer_drag(); });
    }
    std::erase_if(listeners_, [](const Ref<Component>& l) { return l == nullptr; });
    if (listeners_.empty()) target_ = nullptr;
}

}  // namespace engine
