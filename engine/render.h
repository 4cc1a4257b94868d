#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace engine {

// The 2D orthographic camera. Screen points map to the view through its half-height.
class Camera : public Component {
public:
    float half_height = 3.6f;
    // The view's shape (width / height) forced onto the screen, stretching the picture
    // sideways to fill it; 0 takes the screen's own shape.
    float aspect = 0;
    // The camera fits itself to the screen's shape (MultiRez): a window then gives it all of its
    // area instead of a 16:9 picture with bars.
    bool fits_screen = false;
    Color background{1.0f, 0.953f, 0.871f, 1};  // cream

    // A screen point (pixels, origin top left, y down) at `depth` world units in front of the
    // camera (along +z): with the camera at z -10, depth 10 is the plane z = 0.
    Vec3 screen_to_world(Vec2 screen, float depth) const;
    Vec2 world_to_screen(Vec3 world) const;
    // The screen point of a world point, with its depth in front of the camera as z, so that
    // screen_to_world({s.x, s.y}, s.z) gives the world point back.
    Vec3 world_to_screen_point(Vec3 world) const;
    float half_width() const;
    // Screen pixels per world unit across and up (they differ only under a forced aspect).
    Vec2 pixels_per_unit() const;
};

// A world sprite. The sprite is named by its file (assets/sprites/NAME.svg); the game
// compares sprite names, so they are kept as strings.
class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color{};
    bool flip_x = false;
    bool flip_y = false;
    std::string sorting_layer = "Default";  // "Default" draws under "Default_2"
    int order = 0;
    // Drawn size in world units; 0 means the SVG's own size (100 units = 1 world unit).
    Vec2 size{};
    // Slides the picture sideways inside its own frame, wrapping round: an x of 0.25 shows the
    // picture's right three quarters first, then its left quarter (a scrolling background).
    Vec2 texture_offset{};
};

// Root of a screen-space UI tree.
class Canvas : public Component {
public:
    Vec2 reference_resolution{1280, 720};
    float match_width_or_height = 0.5f;  // 0 = width, 1 = height
    int sort_order = 0;
};

// Layout of a UI object inside its parent's rect, in canvas units, y up.
class RectTransform : public Component {
public:
    Vec2 anchor{0.5f, 0.5f};  // point of the parent rect, 0..1
    Vec2 anchored_position{};
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    // Fills its parent's rect whatever its own size (a full-screen group on a taller or wider
    // screen than the reference one).
    bool stretch = false;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A UI picture; catches touches when raycast_target is set.
class Image : public Component {
public:
    std::string sprite;
    Color color{};
    FillMethod fill_method = FillMethod::None;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fill_origin = 0;
    bool fill_clockwise = true;
    float fill_amount = 1;
    bool raycast_target = true;
    bool preserve_aspect = false;
};

enum class TextAlign { Left, Center, Right };

class Text : public Component {
public:
    std::string text;
    float font_size = 40;  // canvas units (or world units x 100 on world objects)
    Color color{0.353f, 0.227f, 0.165f, 1};
    TextAlign align = TextAlign::Center;
    bool outline = false;
};

// A UI button: clicks when a press that began on it is released over it.
class Button : public Component {
public:
    bool interactable = true;
    // Press feedback: the button shrinks a little while held.
    float pressed_scale = 0.92f;

    void add_listener(std::function<void()> fn) { on_click_.push_back(std::move(fn)); }
    void remove_all_listeners() { on_click_.clear(); }
    // Takes the listeners off the button, to be given back later (a lock that holds a tap back).
    std::vector<std::function<void()>> take_listeners() { return std::exchange(on_click_, {}); }
    // Runs the listeners, each guarded: a fault in one does not stop the others.
    void click();
    bool held() const { return held_; }

    void on_pointer_down() override;
    void on_pointer_up() override;
    bool handles_pointer() const override { return true; }
    void on_disable() override;

private:
    std::vector<std::function<void()>> on_click_;
    bool held_ = false;
    Vec3 rest_scale_{1, 1, 1};
};

}  // namespace engine
