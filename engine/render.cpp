#include "engine/render.h"

#include "engine/ui.h"
#include "engine/world.h"

namespace engine {

float Camera::half_width() const {
    Vec2 s = world().screen_size();
    return s.y > 0 ? half_height * s.x / s.y : half_height;
}

Vec3 Camera::screen_to_world(Vec2 screen, float depth) const {
    Vec2 s = world().screen_size();
    Vec3 c = transform().position();
    float units_per_pixel = s.y > 0 ? 2 * half_height / s.y : 0;
    return {c.x + (screen.x - s.x / 2) * units_per_pixel, c.y - (screen.y - s.y / 2) * units_per_pixel, c.z + depth};
}

Vec2 Camera::world_to_screen(Vec3 p) const {
    Vec2 s = world().screen_size();
    Vec3 c = transform().position();
    float pixels_per_unit = half_height > 0 ? s.y / (2 * half_height) : 0;
    return {s.x / 2 + (p.x - c.x) * pixels_per_unit, s.y / 2 - (p.y - c.y) * pixels_per_unit};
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
    if (!interactable) return;
    Rect r = ui_screen_rect(game_object());
    if (r.contains(world().input().pointer_position)) click();
}

void Button::on_disable() {
    if (held_) transform().set_local_scale(rest_scale_);
    held_ = false;
}

}  // namespace engine
