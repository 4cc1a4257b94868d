#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ease.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {

class World;
class GameObject;
class Component;
class SpriteRenderer;
class Image;
class Text;
class RectTransform;

// How a looping tween goes round: back to its start each time, or there and back
// (each direction counts as one loop).
enum class LoopType { Restart, Yoyo };

class Tween;

// A running tween. The setters chain right after the call that made it, in the same statement:
//   tween_anchor_x(*Next_Btn, -620, 1.5).ease(Ease::OutBounce).on_complete([this] { ... });
// A sequence can wait for it: `co_await tween_move(*Jug, {0, 1, 0}, 0.5);` resumes once it has
// completed, was killed, or its target was destroyed.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}

    TweenHandle ease(Ease e) const;
    // Waits this long before it reads its start value and begins.
    TweenHandle delay(double seconds) const;
    // count -1 = for ever. A yoyo counts each direction as one loop.
    TweenHandle loops(int count, LoopType type = LoopType::Restart) const;
    // Called once, when the tween finishes or is killed with complete = true.
    TweenHandle on_complete(std::function<void()> fn) const;
    // The duration argument becomes a speed in units (or degrees) per second; the duration is
    // the distance to the end divided by it, measured when the tween starts.
    TweenHandle speed_based(bool on = true) const;
    // Runs on real time, which ignores the time scale.
    TweenHandle realtime(bool on = true) const;

    // Stops the tween where it is, or with complete = true at its end value with on_complete called.
    void kill(bool complete = false) const;
    // True until it completes, is killed or its target dies. An empty handle is never active.
    bool active() const;

    bool await_ready() const noexcept { return !active(); }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<Tween> tween_;
};

// Holds every tween of the world and advances them once a frame, after the sequences.
class TweenService {
public:
    explicit TweenService(World& world);
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;
    ~TweenService();

    void step(double game_dt, double real_dt);

    // Takes a new tween; a tween of duration 0 is applied here, at once.
    TweenHandle add(std::shared_ptr<Tween> tween);
    // Per target object (its transform and every component on it). Return how many were touched.
    int kill_of(const GameObject& object, bool complete);
    int set_paused_of(const GameObject& object, bool paused);
    // Active tweens on an object.
    std::size_t count_of(const GameObject& object) const;
    std::size_t size() const { return tweens_.size(); }

    World& world() const { return world_; }

private:
    World& world_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

// --- Transform tweens (positions and rotations in world space unless "local") ---
TweenHandle tween_move(GameObject& target, Vec3 to, double duration);
TweenHandle tween_move_x(GameObject& target, float to, double duration);
TweenHandle tween_move_y(GameObject& target, float to, double duration);
TweenHandle tween_move_z(GameObject& target, float to, double duration);
TweenHandle tween_local_move(GameObject& target, Vec3 to, double duration);
TweenHandle tween_local_move_x(GameObject& target, float to, double duration);
TweenHandle tween_local_move_y(GameObject& target, float to, double duration);
TweenHandle tween_local_move_z(GameObject& target, float to, double duration);
TweenHandle tween_scale(GameObject& target, Vec3 to, double duration);
TweenHandle tween_scale_x(GameObject& target, float to, double duration);
TweenHandle tween_scale_y(GameObject& target, float to, double duration);
TweenHandle tween_scale_z(GameObject& target, float to, double duration);
// Euler angles in degrees, interpolated as three floats: rotating to z -1080 spins three turns.
TweenHandle tween_rotate(GameObject& target, Vec3 euler, double duration);
TweenHandle tween_local_rotate(GameObject& target, Vec3 euler, double duration);
// Jumps to `to` in `jumps` hops of height `power` (world space).
TweenHandle tween_jump(GameObject& target, Vec3 to, float power, int jumps, double duration);

// --- Look ---
TweenHandle tween_color(SpriteRenderer& target, Color to, double duration);
TweenHandle tween_color(Image& target, Color to, double duration);
TweenHandle tween_color(Text& target, Color to, double duration);
TweenHandle tween_fade(SpriteRenderer& target, float alpha, double duration);
TweenHandle tween_fade(Image& target, float alpha, double duration);
TweenHandle tween_fade(Text& target, float alpha, double duration);
TweenHandle tween_fill(Image& target, float amount, double duration);

// --- UI layout: the anchored position ---
TweenHandle tween_anchor(RectTransform& target, Vec2 to, double duration);
TweenHandle tween_anchor_x(RectTransform& target, float to, double duration);
TweenHandle tween_anchor_y(RectTransform& target, float to, double duration);

// A plain number from `from` to `to`, handed to `fn` every frame; it lives and dies with `owner`.
TweenHandle tween_value(Component& owner, float from, float to, double duration, std::function<void(float)> fn);

// The same through handles. An empty or dead handle logs one line and returns an inactive tween.
TweenHandle tween_move(Ref<GameObject> target, Vec3 to, double duration);
TweenHandle tween_move_x(Ref<GameObject> target, float to, double duration);
TweenHandle tween_move_y(Ref<GameObject> target, float to, double duration);
TweenHandle tween_move_z(Ref<GameObject> target, float to, double duration);
TweenHandle tween_local_move(Ref<GameObject> target, Vec3 to, double duration);
TweenHandle tween_local_move_x(Ref<GameObject> target, float to, double duration);
TweenHandle tween_local_move_y(Ref<GameObject> target, float to, double duration);
TweenHandle tween_local_move_z(Ref<GameObject> target, float to, double duration);
TweenHandle tween_scale(Ref<GameObject> target, Vec3 to, double duration);
TweenHandle tween_scale_x(Ref<GameObject> target, float to, double duration);
TweenHandle tween_scale_y(Ref<GameObject> target, float to, double duration);
TweenHandle tween_scale_z(Ref<GameObject> target, float to, double duration);
TweenHandle tween_rotate(Ref<GameObject> target, Vec3 euler, double duration);
TweenHandle tween_local_rotate(Ref<GameObject> target, Vec3 euler, double duration);
TweenHandle tween_jump(Ref<GameObject> target, Vec3 to, float power, int jumps, double duration);
TweenHandle tween_color(Ref<SpriteRenderer> target, Color to, double duration);
TweenHandle tween_color(Ref<Image> target, Color to, double duration);
TweenHandle tween_color(Ref<Text> target, Color to, double duration);
TweenHandle tween_fade(Ref<SpriteRenderer> target, float alpha, double duration);
TweenHandle tween_fade(Ref<Image> target, float alpha, double duration);
TweenHandle tween_fade(Ref<Text> target, float alpha, double duration);
TweenHandle tween_fill(Ref<Image> target, float amount, double duration);
TweenHandle tween_anchor(Ref<RectTransform> target, Vec2 to, double duration);
TweenHandle tween_anchor_x(Ref<RectTransform> target, float to, double duration);
TweenHandle tween_anchor_y(Ref<RectTransform> target, float to, double duration);

// Every tween on the object: its transform and its components' looks.
int kill_tweens(GameObject& target, bool complete = false);
void pause_tweens(GameObject& target);
void resume_tweens(GameObject& target);
int kill_tweens(Ref<GameObject> target, bool complete = false);
void pause_tweens(Ref<GameObject> target);
void resume_tweens(Ref<GameObject> target);

}  // namespace engine
