#pragma once

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/ref.h"

// Starting, pausing and stopping the animation an object carries (an Animator, or a legacy
// Animation): the mold's squash, the towel's flip, dough that is rolled or shaped only while a
// finger works it.
namespace game::anim {

// Plays it again from its first frame.
inline void run_from_start(engine::GameObject& object) {
    if (auto animator = object.component<engine::Animator>()) {
        animator->set_enabled(true);
        animator->restart();
    } else if (auto animation = object.component<engine::Animation>()) {
        animation->set_enabled(true);
        animation->rewind();
        animation->play();
    }
}

// Stops it where it is.
inline void stop(engine::GameObject& object) {
    if (auto animator = object.component<engine::Animator>()) animator->set_enabled(false);
    if (auto animation = object.component<engine::Animation>()) animation->stop();
}

// Runs it on from where it stands, or pauses it there; an object gone is left alone.
inline void run(const engine::Ref<engine::GameObject>& object, bool on) {
    if (!object) return;
    if (auto animator = object->component<engine::Animator>()) animator->set_enabled(on);
    if (auto animation = object->component<engine::Animation>()) {
        animation->set_enabled(on);
        if (on && !animation->is_playing()) animation->play();
    }
}

}  // namespace game::anim
