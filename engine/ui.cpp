/*
 * Works out where a UI object lands on the screen by walking up its parents to the canvas. The
 * screen rect starts from the canvas scale, is built from the root down in canvas units with y up,
 * and is turned into pixels with y down only at the end. Nothing is cached, so each call follows
 * the transforms as they are now.
 */
#include "engine/ui.h"

#include <cmath>

#include "engine/render.h"
#include "engine/world.h"

namespace engine {

float canvas_scale(const Canvas& canvas, Vec2 screen) {
    Vec2 ref = canvas.reference_resolution;
    if (ref.x <= 0 || ref.y <= 0) return 1;
    // Blend width and height matching in log space, so both screens sizes feel alike.
    float lw = std::log2(screen.x / ref.x), lh = std::log2(screen.y / ref.y);
    // For a 1000x2000 reference on a 2000x2000 screen the logs are 1 and 0; a match of 0.5 gives
    // 2^0.5, about 1.41, where a plain average would give 1.5.
    return std::exp2(lerp(lw, lh, canvas.match_width_or_height));
}

Canvas* canvas_of(const GameObject& object) {
    const GameObject* o = &object;
    while (o) {
        if (auto c = o->component<Canvas>()) return c.try_get();
        o = o->transform().parent();
    }
    return nullptr;
}

namespace {

// Rect in canvas units with the origin at the canvas centre, y up.
Rect canvas_rect(const GameObject& o, float scale, Vec2 screen, Vec2* accumulated_scale) {
    // The root fills the whole screen whatever its own transform says, and the scale its children
    // inherit starts at 1.
    if (o.component<Canvas>() || !o.transform().parent()) {
        Vec2 size{screen.x / scale, screen.y / scale};
        *accumulated_scale = {1, 1};
        return {{-size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2}};
    }
    Vec2 parent_scale;
    Rect parent = canvas_rect(*o.transform().parent(), scale, screen, &parent_scale);
    Vec3 ls = o.transform().local_scale();
    Vec2 my_scale{parent_scale.x * ls.x, parent_scale.y * ls.y};
    auto rt = o.component<RectTransform>();
    if (!rt) {
        // A plain object inside a canvas sits at its local position around the parent's centre.
        Vec3 p = o.transform().local_position();
        Vec2 c = parent.center() + Vec2{p.x * parent_scale.x, p.y * parent_scale.y};
        *accumulated_scale = my_scale;
        // With no size of its own the object is a single point, so every anchor of a child falls
        // on that point.
        return {c, c};
    }
    if (rt->stretch) {
        Vec2 pivot_point{lerp(parent.min.x, parent.max.x, rt->pivot.x), lerp(parent.min.y, parent.max.y, rt->pivot.y)};
        // A stretched object takes its parent's size and scales about its pivot; its anchor,
        // anchored position and size are not used.
        Vec2 size{parent.size().x * ls.x, parent.size().y * ls.y};
        Vec2 min{pivot_point.x - rt->pivot.x * size.x, pivot_point.y - rt->pivot.y * size.y};
        *accumulated_scale = my_scale;
        return {min, min + size};
    }
    Vec2 anchor_point{lerp(parent.min.x, parent.max.x, rt->anchor.x), lerp(parent.min.y, parent.max.y, rt->anchor.y)};
    // Only the parents' scale moves the pivot; the object's own scale grows it around that point.
    // With a parent from -500 to 500, anchor 1, position -20, width 100, pivot 1 and scales of 1,
    // the pivot is at 480 and the rect runs from 380 to 480.
    Vec2 pivot_point = anchor_point + Vec2{rt->anchored_position.x * parent_scale.x, rt->anchored_position.y * parent_scale.y};
    Vec2 size{rt->size.x * my_scale.x, rt->size.y * my_scale.y};
    Vec2 min{pivot_point.x - rt->pivot.x * size.x, pivot_point.y - rt->pivot.y * size.y};
    *accumulated_scale = my_scale;
    return {min, min + size};
}

}  // namespace

Rect ui_screen_rect(const GameObject& object) {
    Canvas* canvas = canvas_of(object);
    Vec2 screen = object.world().screen_size();
    if (!canvas) return {};
    float scale = canvas_scale(*canvas, screen);
    Vec2 acc;
    Rect r = canvas_rect(object, scale, screen, &acc);
    auto to_screen = [&](Vec2 p) { return Vec2{screen.x / 2 + p.x * scale, screen.y / 2 - p.y * scale}; };
    // Flipping y swaps the top and bottom corners, and a negative scale can swap either axis, so
    // the corners are sorted again.
    Vec2 a = to_screen(r.min), b = to_screen(r.max);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

float ui_screen_rotation(const GameObject& object) {
    float z = 0;
    for (const GameObject* o = &object; o; o = o->transform().parent()) {
        // The canvas's own angle is left out, as its rect ignores its transform too.
        if (o->component<Canvas>()) break;
        z += o->transform().local_euler().z;
    }
    return z;
}

}  // namespace engine
