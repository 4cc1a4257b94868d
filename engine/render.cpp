/*
 * Maps points between screen pixels and world units for the camera, and carries a button's press
 * from pointer down to click. Both mappings share pixels_per_unit, so they undo each other while
 * the scale is positive. A press saves the button's scale, which release or disabling restores.
 */
#include "engine/render.h"

#include "engine/ui.h"
#include "engine/world.h"

namespace engine {

float Camera::half_width() const {
    if (aspect > 0) return half_height * aspect;
    Vec2 s = world().screen_size();
    return s.y > 0 ? half_height * s.x / s.y : half_height;
}

Vec2 Camera::pixels_per_unit() const {
    Vec2 s = world().screen_size();
    if (half_height <= 0) return {0, 0};
    float up = s.y / (2 * half_height);
    // On a 1440x720 screen with half_height 3.6 and aspect 1, this gives 200 across against 100
    // up.
    float across = aspect > 0 ? s.x / (2 * half_height * aspect) : up;
    return {across, up};
}

Vec3 Camera::screen_to_world(Vec2 screen, float depth) const {
    Vec2 s = world().screen_size();
    Vec3 c = transform().position();
    Vec2 ppu = pixels_per_unit();
    // A zero scale maps every pixel to the camera's centre instead of dividing by zero.
    float ux = ppu.x > 0 ? 1 / ppu.x : 0, uy = ppu.y > 0 ? 1 / ppu.y : 0;
    return {c.x + (screen.x - s.x / 2) * ux, c.y - (screen.y - s.y / 2) * uy, c.z + depth};
}

Vec2 Camera::world_to_screen(Vec3 p) const {
    Vec2 s = world().screen_size();
    Vec3 c = transform().position();
    Vec2 ppu = pixels_per_unit();
    return {s.x / 2 + (p.x - c.x) * ppu.x, s.y / 2 - (p.y - c.y) * ppu.y};
}

Vec3 Camera::world_to_screen_point(Vec3 p) const {
    Vec2 s = world_to_screen(p);
    return {s.x, s.y, p.z - transform().position().z};
}

void Button::click() {
    // Listeners may rewire the button; run the list as it was at the click.
    auto listeners = on_click_;
    for (auto& fn : listeners) world().guarded(&game_object(), "button click", fn);
}

void Button::on_pointer_down() {
    if (!interactable) return;
    held_ = true;
    rest_scale_ = transform().local_scale();
    transform().set_local_scale(rest_scale_ * pressed_scale);
}

void Button::on_pointer_up() {
    if (!held_) return;
    held_ = false;
    transform().set_local_scale(rest_scale_);
    // Checked after the scale is restored, so a button switched off while held regains its size
    // without clicking.
    if (!interactable) return;
    Rect r = ui_screen_rect(game_object());
    if (r.contains(world().input().pointer_position)) click();
}

void Button::on_disable() {
    // Otherwise the next press would save the shrunken scale as the resting one.
    if (held_) transform().set_local_scale(rest_scale_);
    held_ = false;
}

}  // namespace engine
