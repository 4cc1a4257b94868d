/*
 * Handles two kinds of drag. A dg item is lifted to sorting order 50 with its tweens paused,
 * follows the finger while Follows allows it, and on release returns to the local position stored
 * at start. A Marker_Script_f moves along x only, and each drag frame starts from where the last
 * one left it.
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
    // Callers add offset to this or subtract it from the position, so without a camera x and y
    // stay put and a press leaves offset unchanged.
    if (!camera) return transform().position() - offset;
    return camera->screen_to_world(world().input().pointer_position, screenPoint.z);
}

void dg::Set_Order(int order) {
    if (auto sprite = component<engine::SpriteRenderer>()) sprite->order = order;
}

void dg::on_pointer_down() {
    // Keeping the distance to the pointer stops the item from jumping its centre to the finger on
    // the first drag frame.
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
    // The comparison includes z, so the first followed frame counts as a move if z was not yet -1,
    // even with a still finger.
    flag1 = Pos == before ? 0 : 1;
    Set_Order(50);
    engine::pause_tweens(game_object());
    if (ActionMoveEvent) ActionMoveEvent();
}

void dg::on_pointer_up() {
    world().services().set_cursor_visible(true);
    Set_Order(Sortorder);
    engine::resume_tweens(game_object());
    // myPos is taken once in start, so the item returns there and not to where it was picked up.
    transform().set_local_position(myPos);
    if (ActionUpEvent) ActionUpEvent();
}

// Tests the position before the move, so the step that leaves the region still happens. From x =
// 0.1 a drag to x = -0.3 is carried out; later frames are refused until the release.
bool dg2::Follows() const {
    Vec3 at = transform().position();
    return at.x >= 0 && at.y <= -0.7f;
}

void Marker_Script_f::on_enable() {
    enablescr = true;
    Current_Packet->set_active(true);
    Next_Packet->set_active(true);
}

void Marker_Script_f::start() { initialPos = transform().position(); }

void Marker_Script_f::on_trigger_enter_2d(engine::GameObject&) {
    if (auto icon = Marker_icon->component<engine::SpriteRenderer>()) icon->set_enabled(false);
    if (auto marker = Marker->component<engine::SpriteRenderer>()) marker->set_enabled(true);
}

void Marker_Script_f::on_pointer_drag() {
    if (!Listens()) return;
    if (auto holder = world().find(""))
        if (auto sound = holder->component<engine::AudioSource>(); sound && !sound->is_playing()) sound->play();
    engine::Camera* camera = world().main_camera();
    if (!camera) return;
    Vec3 pointer = camera->screen_to_world(world().input().pointer_position, distance);
    Vec3 at = transform().position();
    // The lower bound is the present x, so a pointer to the left changes nothing. From x = 1, a
    // target of 0.4 gives 1 and a target of 5 gives 2.22. Taking the larger value as upper bound
    // keeps std::clamp's limits in order when the marker already stands past kEnd.
    float x = std::clamp(pointer.x + offset.x, at.x, std::max(at.x, kEnd));
    transform().set_position({x, at.y, 0});
    if (transform().local_position().x >= kEnd) engine::destroy(ref<Marker_Script_f>());
}

void Marker_Script_f::on_pointer_up() {
    if (!Listens()) return;
    if (auto holder = world().find(""))
        if (auto sound = holder->component<engine::AudioSource>()) sound->stop();
}

void Marker_Script_f::fields(engine::FieldList& f) const {
    f.add("Marker_icon", Marker_icon).add("Marker", Marker).add("Current_Packet", Current_Packet).add("Next_Packet", Next_Packet);
}

}  // namespace game
