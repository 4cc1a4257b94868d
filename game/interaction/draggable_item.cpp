/*
 * Carries an item with the pointer: the press records the item's distance from the pointer's world
 * point, each drag frame adds it back, and the release may clamp the item or send it home. rules_
 * picks the steps and their order around the notifications. The start passes through GameManager's
 * is_old_position, which is shared, so another item's save replaces it. A drag cut short by
 * disabling or destroying the component gets only the cursor cleanup, with no return.
 */
#include "game/interaction/draggable_item.h"

#include "engine/input.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/services.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/game_manager.h"

namespace game {

using engine::Vec3;

Vec3 Draggable_Item::Pointer_World_Point() const {
    engine::Camera* camera = world().main_camera();
    if (!camera) {
        engine::log_error(game_object().name + ": no main camera to follow the finger with");
        // Drag frames add offset again, so without a camera the sum is the current position and
        // the item stays put.
        return transform().position() - offset;
    }
    return camera->screen_to_world(world().input().pointer_position, screenPoint.z);
}

void Draggable_Item::Save_Start() {
    saved_at_ = transform().position();
    saved_local_ = transform().local_position();
    saved_parent_ = transform().parent();
    GameManager::Instance().is_old_position = saved_at_;
}

void Draggable_Item::Return_To_Start() {
    // A start that differs from saved_at_ was written by something else, so only its world
    // position is usable. Example for a group that only slides: saved at local x 1 with the group
    // at -5 (world -4), the item returns to world 1 once the group is at 0.
    Vec3 start = GameManager::Instance().is_old_position;
    // Its own start, in a group that may have moved on since: its place in the group.
    if (saved_parent_ && saved_parent_ == transform().parent() && start == saved_at_)
        transform().set_local_position(saved_local_);
    else
        transform().set_position(start);
}

void Draggable_Item::Set_Sorting_Order(bool pressed) {
    if (rules_.sorting_orders.empty()) return;
    auto sprite = component<engine::SpriteRenderer>();
    if (!sprite) return;
    // The first matching entry decides, so one with an empty tag must come after those for
    // particular tags.
    for (const Tag_Order& entry : rules_.sorting_orders) {
        if (!entry.tag.empty() && entry.tag != game_object().tag) continue;
        if (pressed)
            sprite->order = entry.on_press;
        else if (entry.on_release)
            sprite->order = *entry.on_release;
        return;
    }
}

void Draggable_Item::Tag_Extras_On_Press() {
    const std::string& tag = game_object().tag;
    if ((rules_.press_tags & Coll_Item) && tag == "coll_item") {
        engine::tween_scale(Hand, {0, 0, 0}, 0);
    } else if ((rules_.press_tags & Spoon_Mix) && tag == "spoon_mix") {
        engine::tween_scale(Hand, {0, 0, 0}, 0);
        engine::tween_rotate(game_object(), {0, 0, 0}, 0);
    } else if ((rules_.press_tags & Grid_Item) && tag == "grid_item") {
        Hand->set_active(false);
    }
}

void Draggable_Item::Tag_Extras_On_Release() {
    const std::string& tag = game_object().tag;
    if ((rules_.release_tags & Coll_Item) && tag == "coll_item") {
        engine::tween_scale(Hand, {1, 1, 0}, 0);
    } else if ((rules_.release_tags & Spoon_Mix) && tag == "spoon_mix") {
        // The spoon rests turned on its side and stands upright only while held.
        engine::tween_scale(Hand, {1, 1, 0}, 0);
        engine::tween_rotate(game_object(), {0, 0, -90}, 0);
    } else if ((rules_.release_tags & Grid_Item) && tag == "grid_item") {
        Hand->set_active(true);
    }
}

void Draggable_Item::on_pointer_down() {
    // Set before the listeners run: one that switches the item off during the press must find it
    // held, or the cursor would stay hidden.
    held_ = true;
    Vec3 grabbed_at = Pointer_World_Point();
    offset = transform().position() - grabbed_at;
    if (rules_.save == Save::Before_Down_Notify) Save_Start();
    Set_Sorting_Order(true);
    if (rules_.hides_cursor) world().services().set_cursor_visible(false);
    Tag_Extras_On_Press();
    ActionDownEvent.invoke();
    // Saving here takes in any move or change of parent made by the ActionDownEvent listeners.
    if (rules_.save == Save::After_Down_Notify) Save_Start();
    if (rules_.hand_off_while_held) Hand->set_active(false);
    Pressed();
}

void Draggable_Item::on_pointer_drag() {
    Vec3 p = Pointer_World_Point() + offset;
    // The piece slides along the height at which the last drag began.
    if (rules_.horizontal_only) p = {p.x, GameManager::Instance().is_old_position.y, 0};
    transform().set_position(p);
    // Listeners see the position before the per-frame clamp, Moved the one after it.
    ActionMoveEvent.invoke();
    if (rules_.clamp_on_drag) Clamp();
    Moved();
}

void Draggable_Item::on_pointer_up() {
    held_ = false;
    if (rules_.clamp_at_release) Clamp();
    if (rules_.returns == Return::Before_Up_Notify) Return_To_Start();
    Released();
    ActionUpEvent.invoke();
    if (rules_.returns == Return::After_Up_Notify) Return_To_Start();
    Set_Sorting_Order(false);
    if (rules_.hides_cursor) world().services().set_cursor_visible(true);
    if (rules_.hand_off_while_held) Hand->set_active(true);
    Tag_Extras_On_Release();
}

void Draggable_Item::Drag_Cut_Short() {
    // A drop target may end the drag while the finger is still down; the pointer must not stay hidden.
    if (held_ && rules_.hides_cursor && engine::World::has_current()) world().services().set_cursor_visible(true);
    // Cleared so that a disable followed by a destroy restores the cursor only once.
    held_ = false;
}

// No release reaches a hidden item or a switched-off component.
void Draggable_Item::on_disable() { Drag_Cut_Short(); }

void Draggable_Item::on_destroy() { Drag_Cut_Short(); }

// If the bounds cross, the minimum wins, being checked last. Bounds left at 0 pin the item to x 0,
// y 0, so a clamping variant needs them set.
void Draggable_Item::Clamp() {
    engine::Transform& t = transform();
    if (Vec3 p = t.position(); p.y > max_y) t.set_position({p.x, max_y, 0});
    if (Vec3 p = t.position(); p.y < min_y) t.set_position({p.x, min_y, 0});
    if (Vec3 p = t.position(); p.x > max_x) t.set_position({max_x, p.y, 0});
    if (Vec3 p = t.position(); p.x < min_x) t.set_position({min_x, p.y, 0});
}

}  // namespace game
