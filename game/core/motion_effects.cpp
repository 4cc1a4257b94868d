/*
 * Gives objects their small motions, largely through tweens that are set up and then left to run.
 * The blinking and alternating pictures instead run coroutines that write alpha between waits, and
 * the drift moves frame by frame. The three configurable helpers work out a start and an end pose,
 * place the object at the start when the motion runs "from" somewhere, and hand the tween to one
 * shared function that adds the looping. No component here depends on another's state.
 */
#include "game/core/motion_effects.h"

#include <cmath>

#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/cosmetic_random.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Vec3;

namespace {

// A picture's alpha, on a world sprite or a UI image alike.
void set_alpha(engine::GameObject& object, float alpha) {
    // Both kinds are tried, so callers need not know which one they hold; an object with neither
    // is left as it is. Only alpha is written, the tint stays.
    if (auto sprite = object.component<engine::SpriteRenderer>()) sprite->color.a = alpha;
    if (auto image = object.component<engine::Image>()) image->color.a = alpha;
}
// The reference must point to an object, since it is followed without a check.
void set_alpha(const engine::Ref<engine::GameObject>& object, float alpha) { set_alpha(*object, alpha); }

// A count of -1 repeats without end. Restart jumps back to the start pose each round, while
// PingPong runs the same path backwards.
engine::TweenHandle looped(engine::TweenHandle tween, LoopKind loop) {
    switch (loop) {
        case LoopKind::None:
            return tween;
        case LoopKind::Restart:
            return tween.loops(-1, LoopType::Restart);
        case LoopKind::PingPong:
            return tween.loops(-1, LoopType::Yoyo);
    }
    return tween;
}

// Adds to the angle the object was placed with instead of replacing it, and leaves x and y alone.
void turn_by(engine::Transform& t, float degrees) { t.set_local_euler(t.local_euler() + Vec3{0, 0, degrees}); }

// A nudge of an arrow by (dx, dy) world units and back, for ever; a UI arrow nudges in canvas
// units and keeps its depth.
void nudge(engine::Component& c, float dx, float dy, float z) {
    // The UI case comes first and returns, so a canvas object is never also moved in world space.
    // With dx = -0.2 it goes 20 canvas units left; `z` is not used here.
    if (auto rt = c.component<engine::RectTransform>()) {
        engine::Vec2 to{rt->anchored_position.x + 100 * dx, rt->anchored_position.y + 100 * dy};
        tween_anchor(rt, to, 0.5).ease(Ease::OutSine).loops(-1, LoopType::Yoyo);
        return;
    }
    Vec3 p = c.transform().position();
    // The target depth is `z` itself, not an offset, so a world arrow also travels from its own
    // depth to that one.
    tween_move(c.game_object(), {p.x + dx, p.y + dy, z}, 0.5).ease(Ease::OutSine).loops(-1, LoopType::Yoyo);
}

}  // namespace

// --- blinking and taking turns ---

void BlinkEffect::start() { blinking_ = start_sequence(Blink()); }

// Two separate random waits per round keep the rhythm uneven, and several blinking objects out of
// step.
engine::Sequence BlinkEffect::Blink() {
    for (;;) {
        set_alpha(game_object(), 0);
        time = cosmetic_random().range(0.0f, 1.0f);
        co_await engine::wait(time);

        set_alpha(game_object(), 1);
        time = cosmetic_random().range(0.0f, 1.0f);
        co_await engine::wait(time);
    }
}

void BlinkEffect::StopBlinking() {
    // The sequence is stopped before the picture is shown: it may be waiting in its hidden half,
    // which would otherwise leave alpha at 0.
    stop_sequence(blinking_);
    set_alpha(game_object(), 1);
}

void TreeEffect::start() { start_sequence(Alternate()); }

engine::Sequence TreeEffect::Alternate() {
    for (;;) {
        set_alpha(Go1, 1);
        set_alpha(Go2, 0);
        co_await engine::wait(1);

        set_alpha(Go1, 0);
        set_alpha(Go2, 1);
        co_await engine::wait(1);
    }
}

void TreeEffectForThree::start() { start_sequence(Take_Turns()); }

// One round lasts three seconds. The first step also clears Go3 and Go4, which the third step of
// the round before left showing; the second step need only swap Go1 for Go2.
engine::Sequence TreeEffectForThree::Take_Turns() {
    for (;;) {
        set_alpha(Go4, 0);
        set_alpha(Go1, 1);
        set_alpha(Go2, 0);
        set_alpha(Go3, 0);
        co_await engine::wait(1);

        set_alpha(Go1, 0);
        set_alpha(Go2, 1);
        co_await engine::wait(1);

        set_alpha(Go2, 0);
        set_alpha(Go3, 1);
        set_alpha(Go4, 1);
        co_await engine::wait(1);
    }
}

// --- scales ---

// As the jelly's: the first squash goes there and back once, then the second keeps on.
void ShopItemEffect::start() {
    float z = transform().local_scale().z;
    tween_scale(game_object(), {0.9f, 1, z}, 0.3)
        .ease(Ease::OutElastic)
        .delay(cosmetic_random().range(0.2f, 1.0f))
        .loops(2, LoopType::Yoyo)
        .on_complete([self = ref<ShopItemEffect>()] {
            // The tween can finish after the component is gone, so the callback holds a reference
            // it can test instead of a bare `this`.
            if (self) self->scaleeffect();
        });
}

void ShopItemEffect::scaleeffect() {
    float z = transform().local_scale().z;
    tween_scale(game_object(), {1, 0.9f, z}, 1)
        .ease(Ease::OutElastic)
        .delay(cosmetic_random().range(0.2f, 1.0f))
        .loops(-1, LoopType::Yoyo);
}

void hearteffect::start() {
    tween_scale(game_object(), {0.8f, 0.8f, transform().local_scale().z}, 0.5)
        .ease(Ease::OutElastic)
        .loops(-1, LoopType::Yoyo);
}

// There is no loop, so it grows once from whatever scale it was placed with; one placed at 1
// already has nowhere to grow.
void SoapBubbleEffect::start() {
    tween_scale(game_object(), {1, 1, transform().local_scale().z}, 1).ease(Ease::OutBounce);
}

void ScaleBtnEffect_New::start() {
    // Depth is scaled too, unlike in the neighbouring effects, which pass their own z back in.
    tween_scale(game_object(), {Scale_X, Scale_X, Scale_X}, 0.5).loops(-1, LoopType::Yoyo);
}

void ScaleBtnEffect::start() {
    tween_scale(game_object(), {1.1f, 1.1f, transform().local_scale().z}, 0.5)
        .ease(Ease::OutElastic)
        .loops(-1, LoopType::Yoyo);
}

void ArrowEffect::start() {
    // Speed-based, so 0.1 is scale units a second, not a duration: from 1 to 0.98 takes 0.2 s each
    // way.
    tween_scale_x(game_object(), 0.98f, 0.1).speed_based().ease(Ease::Linear).loops(-1, LoopType::Yoyo);
}

// --- the helpers ---

void ScaleHelper::on_enable() {
    // The scale is read on the first showing only. Hiding sets it to zero, so reading it again on
    // a later showing would make zero the object's own size.
    if (!own_known_) {
        own_ = transform().local_scale();
        own_known_ = true;
    }
    Vec3 own = own_;
    Vec3 small{0.7f, 0.7f, own.z};
    Vec3 from = toTransform == Direction::ScaleTo ? own : small;
    Vec3 to = toTransform == Direction::ScaleTo ? small : own;
    // The start scale is set at once, before the tween and its delay, because hiding left the
    // object at zero.
    transform().set_local_scale(from);
    looped(tween_scale(game_object(), to, time).ease(EaseType).delay(delay), loopType);
}

void ScaleHelper::on_disable() {
    // Running tweens go first; one left alive could write a scale over the zero.
    engine::kill_tweens(game_object());
    transform().set_local_scale({0, 0, 0});
}

void MoveHelper::start() {
    if (playOnce) return;
    Vec3 here = transform().position();
    // The depth comes from the object, so EndPoint.z has no effect.
    Vec3 end{EndPoint.x, EndPoint.y, here.z};
    // For a "from" move the two ends swap: an object at x = 2 with EndPoint.x = 5 jumps to 5, then
    // travels back to 2.
    if (toTransform == Direction::MoveFrom) {
        transform().set_position(end);
        end = here;
    }
    looped(tween_move(game_object(), end, time).ease(EaseType).delay(delay), loopType);
}

void RotateHelper::start() {
    Vec3 own = transform().euler();
    Vec3 to = EndingRotation;
    // Its own angles were saved above, before this line overwrites them, and become the target.
    if (toTransform == Direction::RotateFrom) {
        transform().set_euler(EndingRotation);
        to = own;
    }
    looped(tween_rotate(game_object(), to, time).ease(EaseType).delay(delay), loopType);
}

// --- swings and spins ---

void CranEffect::start() {
    // The tween swings between its start and its target, so the start is set first: an object
    // placed at 0 begins at -3 and goes to 3.
    turn_by(transform(), -3);
    tween_rotate(game_object(), {0, 0, 3}, 1).ease(Ease::Linear).loops(-1, LoopType::Yoyo);
}

void niddleNew::start() {
    turn_by(transform(), -3);
    tween_rotate(game_object(), {0, 0, 3}, 0.7).ease(Ease::Linear).loops(-1, LoopType::Yoyo);
}

void LoopRotate::start() {
    // At 45 degrees a second, three full turns from 0 take 24 s. The end looks like the start, so
    // the restart does not show as a jump.
    tween_rotate(game_object(), {0, 0, -1080}, 45).speed_based().ease(Ease::Linear).loops(-1, LoopType::Restart);
}

void Rotation::start() {
    turn_by(transform(), 5);
    // About 15,000 degrees at 20 a second lasts some 750 s; without a loop the turning then ends.
    tween_rotate(game_object(), {0, 0, -15000}, 20).speed_based().ease(Ease::Linear);
}

void ButtonEffect::start() {
    turn_by(transform(), 5);
    // The way from 5 to -5 is 10 degrees, about 0.22 s at this speed.
    tween_rotate(game_object(), {0, 0, -5}, 45).speed_based().ease(Ease::Linear).loops(-1, LoopType::Yoyo);
}

// --- arrows ---

void rightarrow::start() { nudge(*this, -0.2f, 0, -1); }
void arrowneweffect::start() { nudge(*this, -0.2f, -0.2f, 0); }
void DownArrowEffect::start() { nudge(*this, 0, -0.2f, -1); }

// --- drifting and going ---

void Translate::update() {
    float turn = transform().euler().z * 3.14159265f / 180;
    float step = speed * static_cast<float>(world().delta_time());
    // The y axis turned by the z angle is (-sin, cos): (0, 1) at 0 degrees, (-1, 0) at 90. Scaling
    // by the frame time keeps the pace independent of the frame rate.
    transform().translate({-std::sin(turn) * step, std::cos(turn) * step, 0});
}

void Destroy_particle::start() {
    invoke(time, [this] { world().destroy(game_object()); });
}

}  // namespace game
