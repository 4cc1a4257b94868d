#pragma once

#include "engine/animation.h"
#include "engine/object.h"

// Starting and stopping the animation an object carries (an Animator, or a legacy Animation).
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

}  // namespace game::anim
