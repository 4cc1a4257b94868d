#include "game/kitchens/cutting/swipe_part.h"

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"

namespace game {

using engine::Vec3;

void Swipe_Part::start() {
    Cpos = transform().local_position();
    count_bool = true;
}

Vec3 Swipe_Part::Pointer_World_Point() const {
    engine::Camera* camera = world().main_camera();
    if (!camera) {
        engine::log_line(game_object().name + ": no main camera to follow the finger with");
        // Adding offset back to this gives the part's own position, so without a camera the part
        // stays where it is.
        return transform().position() - offset;
    }
    return camera->screen_to_world(world().input().pointer_position, screenPoint.z);
}

void Swipe_Part::Take_Offset() { offset = transform().position() - Pointer_World_Point(); }

bool Swipe_Part::Moved_Since_Last() {
    moving = false;
    Vec3 now = transform().local_position();
    // Cpos is first set in start, so the first drag frame is measured against the resting place.
    if (now == Cpos) return false;
    Cpos = now;
    moving = true;
    return true;
}

void Swipe_Part::Out_Of_Reach() {
    if (auto box = component<engine::BoxCollider>()) box->size = {0, 0, 0};
}

void Flower_Swipe_Core::fields(engine::FieldList& f) const {
    f.add("Anim_Object", Anim_Object).add("Swipe_s", Swipe_s).add("Hand", Hand);
}

// The start position is not kept: a swiped part never comes back.
void Flower_Swipe_Core::on_pointer_down() {
    Take_Offset();
    ActionDownEvent.invoke();
}

// Once the part has gone, later drag frames of the same press leave it alone: a swipe that
// replayed itself would re-arm, 0.7 s after the finger let go, whatever the child touched next.
void Flower_Swipe_Core::on_pointer_drag() {
    if (!count_bool) return;
    start_sequence(Swipe_Frame());
}

void Flower_Swipe_Core::on_pointer_up() { ActionUpEvent.invoke(); }

engine::Sequence Flower_Swipe_Core::Swipe_Frame() {
    transform().set_position(Pointer_World_Point() + offset);
    if (!Moved_Since_Last()) {
        ActionMoveEvent.invoke();
        co_return;
    }

    count_bool = false;
    if (auto sprite = component<engine::SpriteRenderer>()) sprite->set_enabled(false);
    Out_Of_Reach();
    Anim_Object->set_active(true);
    Hand->set_active(false);
    Swipe_s->play();
    co_await engine::wait(0.7);

    // Each moving drag frame reaches this point in its own sequence, so an override must bear
    // repeated calls. It runs before ActionMoveEvent, whose listeners find its changes already
    // made.
    Swiped();
    ActionMoveEvent.invoke();
}

}  // namespace game
