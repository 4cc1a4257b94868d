/*
 * Lets the child drag a toy that returns to its starting place. The press stores the grab offset,
 * raises the toy and pauses its tweens; each drag frame moves it if Follows allows, and the
 * release undoes all of this.
 */
#include "game/kitchens/decoration/drags.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/services.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace game {

using engine::Vec3;

void dg::start() {
    myPos = transform().local_position();
    if (auto sprite = component<engine::SpriteRenderer>()) Sortorder = sprite->order;
}

Vec3 dg::Pointer_World() const {
    engine::Camera* camera = world().main_camera();
    // Without a camera this cancels out: adding offset back gives the current position, so the toy
    // stays put.
    if (!camera) return transform().position() - offset;
    return camera->screen_to_world(world().input().pointer_position, screenPoint.z);
}

void dg::Set_Order(int order) {
    if (auto sprite = component<engine::SpriteRenderer>()) sprite->order = order;
}

void dg::on_pointer_down() {
    offset = transform().position() - Pointer_World();
    Set_Order(50);
    engine::pause_tweens(game_object());
    if (ActionDownEvent) ActionDownEvent();
}

void dg::on_pointer_drag() {
    Vec3 before = transform().position();
    if (Follows()) {
        Vec3 p = Pointer_World() + offset;
        transform().set_position({p.x, p.y, -1});
    }
    Pos = transform().position();
    flag1 = Pos == before ? 0 : 1;
    Set_Order(50);
    engine::pause_tweens(game_object());
    if (ActionMoveEvent) ActionMoveEvent();
}

void dg::on_pointer_up() {
    world().services().set_cursor_visible(true);
    Set_Order(Sortorder);
    engine::resume_tweens(game_object());
    transform().set_local_position(myPos);
    if (ActionUpEvent) ActionUpEvent();
}

// Tests the position before the move, so one move can still leave the region: from (0.1, -1) the
// toy may reach (-0.5, -1), and then holds there until on_pointer_up puts it back.
bool dg2::Follows() const {
    Vec3 at = transform().position();
    return at.x >= 0 && at.y <= -0.7f;
}

}  // namespace game
