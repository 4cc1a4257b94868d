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

// Depth-first in draw order, so the last hit is the one drawn on top. A nested canvas is
// its own layer and is visited with the canvases.
void find_top_hit(GameObject& o, Vec2 screen, GameObject*& hit) {
    if (catches_touches(o) && ui_screen_rect(o).contains(screen)) hit = &o;
    for (GameObject* child : o.transform().children()) {
        if (child->destroyed() || !child->active_self() || child->component<Canvas>()) continue;
        find_top_hit(*child, screen, hit);
    }
}

bool takes_presses(const GameObject& o) {
    for (auto& c : o.all_components())
        if (!c->destroyed() && c->enabled() && c->handles_pointer()) return true;
    return false;
}

}  // namespace

PointerRouter::PointerRouter(World& world) : world_(world) {}

Ref<GameObject> PointerRouter::ui_object_at(Vec2 screen) const {
    // Canvases from the top: highest sort order first; among equals the later one draws on top.
    std::vector<std::pair<int, GameObject*>> canvases;
    const auto& objects = world_.objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject& o = **it;
        if (o.destroyed() || !o.active_in_hierarchy()) continue;
        auto canvas = o.component<Canvas>();
        if (canvas && canvas->enabled()) canvases.emplace_back(canvas->sort_order, &o);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& [order, root] : canvases) {
        GameObject* hit = nullptr;
        find_top_hit(*root, screen, hit);
        if (hit) return hit->ref();
    }
    return {};
}

Ref<GameObject> PointerRouter::target_at(Vec2 screen) const {
    if (auto ui = ui_object_at(screen)) {
        for (GameObject* o = ui.try_get(); o; o = o->transform().parent())
            if (takes_presses(*o)) return o->ref();
        // The UI covers the world here: nobody takes the press.
        return {};
    }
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
    const Input& in = world_.input();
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
