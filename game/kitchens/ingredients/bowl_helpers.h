#pragma once

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "game/interaction/kitchen_kit.h"

// Small verbs the ingredients scene's scripts share.
namespace game::bowl {

using scenes::kit::set_touch_area;

inline void show(const engine::Ref<engine::GameObject>& object) { object->set_active(true); }
inline void hide(const engine::Ref<engine::GameObject>& object) { object->set_active(false); }

// Plays the object's animation again from its first frame (an Animator, or a legacy Animation).
inline void restart_animation(engine::GameObject& object) {
    if (auto animator = object.component<engine::Animator>()) {
        animator->set_enabled(true);
        animator->restart();
    } else if (auto animation = object.component<engine::Animation>()) {
        animation->rewind();
        animation->play();
    }
}

// Runs or pauses the object's animator where it is.
inline void set_animator(engine::GameObject& object, bool running) {
    if (auto animator = object.component<engine::Animator>()) animator->set_enabled(running);
}

}  // namespace game::bowl
