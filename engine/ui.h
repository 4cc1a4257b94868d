#pragma once

#include "engine/math.h"

namespace engine {

class GameObject;
class Canvas;
class World;

struct Rect {
    Vec2 min, max;
    Vec2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
    Vec2 size() const { return {max.x - min.x, max.y - min.y}; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Canvas units per screen pixel inverse: screen pixels per canvas unit.
float canvas_scale(const Canvas& canvas, Vec2 screen_size);
// The canvas a UI object belongs to (itself or an ancestor), or null.
Canvas* canvas_of(const GameObject& object);
// The object's rect in screen pixels (origin top left, y down), scaled by the chain's local scales.
Rect ui_screen_rect(const GameObject& object);
// The rect's rotation in degrees (sum of the chain's z angles).
float ui_screen_rotation(const GameObject& object);

}  // namespace engine
