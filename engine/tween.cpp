/*
 * Drives values of objects and components from a start to an end over time. The tween_ functions
 * build a Tween and add it to the world's TweenService, whose step advances the listed tweens and
 * then sweeps out the inactive ones. A TweenHandle shares ownership of the same Tween, so settings
 * chained on it act on the listed one; a tween is not stepped in the frame that made it, which
 * leaves time for that chaining. The start value is normally read when the delay is over, not when
 * the tween is made. Steps check that the target still lives before writing to it.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/world.h"

namespace engine {

namespace {

// Same tolerance as the sequence clock: 60 steps of 1/60 s make a whole second.
constexpr double kTimeEpsilon = 1e-6;

// The ends are exact, so a finished tween lands on its end value and a yoyo back on its start.
float mix(float a, float b, float e) {
    // Float rounding can miss the end: from 100000000 to 1 the difference rounds to -100000000,
    // and the sum gives 0 instead of 1. Values of e outside 0..1 are not clamped and go past the
    // ends.
    if (e == 1.0f) return b;
    if (e == 0.0f) return a;
    return a + (b - a) * e;
}
Vec2 mix(Vec2 a, Vec2 b, float e) { return {mix(a.x, b.x, e), mix(a.y, b.y, e)}; }
Vec3 mix(Vec3 a, Vec3 b, float e) { return {mix(a.x, b.x, e), mix(a.y, b.y, e), mix(a.z, b.z, e)}; }
Color mix(Color a, Color b, float e) { return {mix(a.r, b.r, e), mix(a.g, b.g, e), mix(a.b, b.b, e), mix(a.a, b.a, e)}; }

// The spans give the distance that a speed-based tween divides by its speed. Widening to double
// first keeps the subtraction from rounding to float.
double span(float a, float b) { return std::abs(double(b) - a); }
double span(Vec2 a, Vec2 b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y); }
double span(Vec3 a, Vec3 b) { return (b - a).length(); }
double span(Color a, Color b) {
    // Alpha counts as much as a colour channel: fading only alpha from 1 to 0 is a distance of 1,
    // which takes half a second at speed 2.
    double r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
}

}  // namespace

// One tween: timing and loops here, the property it drives in the subclasses.
class Tween {
public:
    virtual ~Tween() = default;
    // Reads the start value from the target; returns the distance to the end value.
    virtual double begin() = 0;
    // Writes the value at eased progress e; t is the raw time through the loop, 0..1.
    virtual void apply(float t, float e) = 0;

    // Checks both the owning object and the token of what is written, so a tween on a component
    // ends when that component goes, even if its object lives on.
    bool target_alive() const {
        GameObject* o = object.try_get();
        return o && !o->destroyed() && target && target->alive;
    }

    Ref<GameObject> object;              // whose tweens these are, for kill/pause per object
    std::shared_ptr<LifeToken> target;   // what is written: the object or one of its components
    double amount = 0;                   // the duration, or the speed when speed_based
    double duration = 0;                 // fixed when the tween starts
    double delay = 0;
    // Never wraps at a loop; advance works out the current loop from the total, so no rounding is
    // added at each turn.
    double clock = 0;                    // time advanced so far, delay included
    Ease ease = Ease::OutQuad;
    int loops = 1;                       // -1: for ever
    LoopType loop_type = LoopType::Restart;
    bool speed_based = false;
    bool realtime = false;
    bool paused = false;
    bool started = false;
    // Once false it is not set again. The tween then waits for the sweep in step, and kill on its
    // handle does nothing.
    bool active = true;
    // Set by add for an amount of zero or less, so that TweenHandle::delay knows there is a
    // written value to take back.
    bool applied_at_once = false;
    // step leaves the tween alone until the world's frame number has passed this one.
    std::uint64_t made_frame = 0;
    std::function<void()> on_complete;
};

namespace {

// Reaches its value only through the two functions, so the timing code need not know what kind of
// property it drives.
template <class V>
class PropertyTween final : public Tween {
public:
    std::function<V()> get;  // empty: `from` is given
    std::function<void(V)> set;
    V from{};
    V to{};

    double begin() override {
        // Reading here and not at creation means that changes made to the property during the
        // delay become part of the start value.
        if (get) from = get();
        return span(from, to);
    }
    void apply(float, float e) override { set(mix(from, to, e)); }
};

// Moves an object's world position in a straight line and adds the hops to y alone.
class JumpTween final : public Tween {
public:
    Ref<GameObject> body;
    Vec3 from{};
    Vec3 to{};
    // Height of a hop's peak above the straight line, since 4 * u * (1 - u) reaches 1 at u = 0.5.
    float power = 1;
    int jumps = 1;

    double begin() override {
        from = body->transform().position();
        return span(from, to);
    }
    void apply(float, float e) override {
        Vec3 p = mix(from, to, e);
        // One parabola per hop along the eased progress, zero at both ends of every hop.
        float hops = std::clamp(e, 0.0f, 1.0f) * float(jumps);
        // With 2 jumps and e = 0.25, hops is 0.5 and u is 0.5, the peak of the first hop. At e =
        // 1, hops is 2 and u is 0, so the jump lands exactly on its end.
        float u = hops - std::floor(hops);
        p.y += power * 4 * u * (1 - u);
        body->transform().set_position(p);
    }
};

// Reads the start value and fixes the duration. For a speed-based tween a distance of 10 at speed
// 4 takes 2.5 seconds; a distance of zero, or a speed of zero or less, gives a duration of 0.
void start(Tween& t) {
    double distance = t.begin();
    t.started = true;
    if (t.speed_based)
        t.duration = t.amount > 0 ? distance / t.amount : 0;
    else
        t.duration = std::max(0.0, t.amount);
}

// The tween is made inactive before its callback runs, so a callback that kills the same tween
// finds nothing to do and cannot complete it twice.
void complete(Tween& t) {
    t.active = false;
    // The callback moves into a local and the member is cleared. If it captured a handle to its
    // own tween, the two would otherwise keep each other alive for ever.
    std::function<void()> fn = std::move(t.on_complete);
    t.on_complete = nullptr;
    // The target is checked again because the last write may have run game code that destroyed it;
    // t.object must still resolve to reach the world.
    if (fn && t.target_alive()) t.object->world().guarded(t.object.try_get(), "tween on_complete", fn);
}

// Lands on the value the last loop ends on, then completes.
void finish(Tween& t) {
    // A yoyo with an even number of loops ends where it began: with 2 loops, (2 - 1) % 2 is 1 and
    // the start value is written. An endless tween told to complete lands on its end value. The
    // easing curve is bypassed, so the landing is exact.
    bool forward = t.loop_type == LoopType::Restart || t.loops < 0 || (t.loops - 1) % 2 == 0;
    t.apply(forward ? 1.0f : 0.0f, forward ? 1.0f : 0.0f);
    complete(t);
}

void advance(Tween& t, double dt) {
    // The clock also counts the delay. What a step runs past the delay is not lost: with a delay
    // of 0.5 and a clock of 0.51, the tween begins 0.01 seconds in.
    t.clock += dt;
    if (!t.started) {
        if (t.clock + kTimeEpsilon < t.delay) return;
        start(t);
    }
    // The tolerance lets a tween start when the clock is a hair short of the delay; the max keeps
    // that from giving a negative time.
    double local = std::max(0.0, t.clock - t.delay);
    // A tween of no length ignores its loops: it has nowhere to go round.
    if (t.duration <= 0 || (t.loops > 0 && local + kTimeEpsilon >= t.duration * t.loops)) {
        // A duration of 0.5 with 3 loops gets here once local reaches 1.5, less the tolerance.
        // Endless tweens fail the loops > 0 test, so only a zero duration brings them here.
        finish(t);
        return;
    }
    // With a duration of 2 and local at 2.5, progress is 1.25, so loop is 1 and within is 0.25. A
    // yoyo goes backward in odd loops, so u becomes 0.75; a restarting tween uses 0.25.
    double progress = local / t.duration;
    double loop = std::floor(progress);
    double within = progress - loop;
    bool forward = t.loop_type == LoopType::Restart || std::fmod(loop, 2.0) == 0;
    float u = float(forward ? within : 1 - within);
    // The curve is applied to the reversed u, so a yoyo's way back retraces the values of its way
    // out instead of easing afresh.
    t.apply(u, engine::ease(t.ease, u));
}

// Turns a handle into a usable pointer or logs which call was given a dead target. For an object
// this plain function is chosen over the template below.
GameObject* live(const Ref<GameObject>& target, const char* what) {
    GameObject* o = target.try_get();
    if (!o || o->destroyed()) {
        log_error(std::string(what) + ": the target object is empty or destroyed");
        return nullptr;
    }
    return o;
}

template <class T>
T* live(const Ref<T>& target, const char* what) {
    T* c = target.try_get();
    if (!c || c->destroyed()) {
        // The component's type goes into the line, since several overloads share one function
        // name.
        log_error(std::string(what) + ": the target " + type_name(typeid(T)) + " is empty or destroyed");
        return nullptr;
    }
    return c;
}

template <class V>
TweenHandle property(GameObject& object, std::shared_ptr<LifeToken> target, V to, double duration,
                     std::function<V()> get, std::function<void(V)> set) {
    auto t = std::make_shared<PropertyTween<V>>();
    t->object = object.ref();
    t->target = std::move(target);
    // Kept as amount and not as duration, because speed_based may still be chained on and turn it
    // into a speed.
    t->amount = duration;
    t->to = to;
    t->get = std::move(get);
    t->set = std::move(set);
    return object.world().tweens().add(std::move(t));
}

// A tween on one of the object's transform values.
template <class V, class Get, class Set>
TweenHandle on_transform(GameObject& object, V to, double duration, Get get, Set set) {
    // The functions hold a Ref, not a plain reference, because the tween stays in the list after
    // this call and may outlast the object. step, kill and delay check target_alive before they
    // use them.
    Ref<GameObject> r = object.ref();
    return property<V>(
        object, object.token(), to, duration, [r, get] { return get(r->transform()); },
        [r, set](V v) { set(r->transform(), v); });
}

// A tween on a field of a component.
template <class V, class C, class Field>
TweenHandle on_component(C& component, V to, double duration, Field field) {
    // The component's own token becomes the tween's target below, while the owning object is
    // recorded for killing and pausing.
    Ref<C> r(&component, component.token());
    return property<V>(
        component.game_object(), component.token(), to, duration, [r, field] { return field(*r); },
        [r, field](V v) { field(*r) = v; });
}

template <class T, class V>
TweenHandle through(const Ref<T>& target, const char* what, TweenHandle (*make)(T&, V, double), V to, double d) {
    // A dead target gives an empty handle, on which chained settings do nothing, so callers need
    // not check before chaining.
    T* t = live(target, what);
    return t ? make(*t, to, d) : TweenHandle{};
}

}  // namespace

// --- TweenHandle ---

TweenHandle TweenHandle::ease(Ease e) const {
    // Each setting returns a copy of the handle to the same tween, which is what lets the calls be
    // chained in one expression.
    if (tween_) tween_->ease = e;
    return *this;
}

TweenHandle TweenHandle::delay(double seconds) const {
    if (!tween_ || !tween_->active) return *this;
    // A negative delay counts as none. The delay is compared with the running clock, so changing
    // it once the tween has started shifts its progress.
    tween_->delay = std::max(0.0, seconds);
    // A tween of duration 0 was applied inside the call that made it; given a delay right
    // after, it puts the start value back and applies at the end of the delay instead.
    if (tween_->delay > 0 && tween_->applied_at_once && tween_->clock == 0 && tween_->target_alive()) {
        // Writes back the start value that start read inside add, just before the end value
        // replaced it.
        tween_->apply(0, 0);
        tween_->applied_at_once = false;
        // Makes advance wait out the delay and then read the start value afresh.
        tween_->started = false;
    }
    return *this;
}

TweenHandle TweenHandle::loops(int count, LoopType type) const {
    if (tween_) {
        // Any negative count means endless and is stored as -1; 0 becomes 1, so a tween runs at
        // least once.
        tween_->loops = count < 0 ? -1 : std::max(1, count);
        tween_->loop_type = type;
    }
    return *this;
}

TweenHandle TweenHandle::on_complete(std::function<void()> fn) const {
    // Replaces an earlier callback; only one is kept. On a tween that is over it would never be
    // called, so it is not stored.
    if (tween_ && tween_->active) tween_->on_complete = std::move(fn);
    return *this;
}

TweenHandle TweenHandle::speed_based(bool on) const {
    // Takes effect only if set before the tween starts, as start is where the amount is turned
    // into a duration.
    if (tween_) tween_->speed_based = on;
    return *this;
}

TweenHandle TweenHandle::realtime(bool on) const {
    // step looks at this each frame, so the clock may be switched while the tween runs.
    if (tween_) tween_->realtime = on;
    return *this;
}

void TweenHandle::kill(bool complete) const {
    if (!tween_ || !tween_->active) return;
    Tween& t = *tween_;
    if (!complete || !t.target_alive()) {
        // Without completion the property stays at its present value and on_complete is not
        // called.
        t.active = false;
        return;
    }
    // A tween killed during its delay has not read its start value yet, and a yoyo with an even
    // number of loops is about to land on it.
    if (!t.started) start(t);
    finish(t);
}

// Turns false as soon as the target dies, without waiting for step to notice.
bool TweenHandle::active() const { return tween_ && tween_->active && tween_->target_alive(); }

void TweenHandle::await_suspend(Sequence::Handle h) const {
    // The predicate owns a share of the tween, so the wait still works after the handle and the
    // service's list have let go of it. It also ends when the tween is killed, and an empty handle
    // counts as over.
    std::shared_ptr<Tween> t = tween_;
    // The sequence scheduler does the waiting; the tween only has to say when it is over.
    WaitAwaiter waiting = wait_until([t] { return !t || !t->active || !t->target_alive(); });
    waiting.await_suspend(h);
}

// --- TweenService ---

TweenService::TweenService(World& world) : world_(world) {}
TweenService::~TweenService() = default;

TweenHandle TweenService::add(std::shared_ptr<Tween> tween) {
    // Ties the tween to the current frame, so one made in frame 10 is first advanced in frame 11,
    // whether it was made before or during the step.
    tween->made_frame = world_.frame();
    if (tween->amount <= 0) {
        // "At once": the end value is there when the call returns; it completes at the next step,
        // after the caller has had the chance to chain on_complete.
        start(*tween);
        tween->duration = 0;
        tween->apply(1, 1);
        tween->applied_at_once = true;
    }
    // The list and the returned handle share the tween: dropping the handle does not stop it, and
    // a handle that is kept stays valid after the sweep.
    tweens_.push_back(tween);
    return TweenHandle(std::move(tween));
}

void TweenService::step(double game_dt, double real_dt) {
    std::uint64_t frame = world_.frame();
    // Tweens made during this step (by an on_complete) wait for the next frame.
    std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Nothing leaves the list before the sweep below, so the tween outlives this pass even
        // when an on_complete adds tweens and the list grows.
        Tween* t = tweens_[i].get();
        // An on_complete run earlier in this same pass may have killed this tween.
        if (!t->active) continue;
        if (!t->target_alive()) {
            // The target is gone: the tween ends quietly, without its on_complete.
            t->active = false;
            continue;
        }
        // A paused tween's clock stands still, so a pause also holds back a delay that is still
        // running.
        if (t->paused || t->made_frame >= frame) continue;
        // guard reports whether the call went through without a fault; each tween has its own, so
        // one that faults does not keep the others from advancing.
        bool ok = world_.guard(t->object.try_get(), "tween", [&] { advance(*t, t->realtime ? real_dt : game_dt); });
        // A tween that faults once would fault every frame: it ends here.
        if (!ok) t->active = false;
    }
    // The sweep comes after the pass because erasing inside it would shift the indices and skip
    // tweens.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->active; });
}

int TweenService::kill_of(const GameObject& object, bool complete) {
    // on_complete may make or kill tweens: walk a copy.
    auto all = tweens_;
    // Matching is by the owning object, so tweens on its components are killed too.
    int n = 0;
    for (auto& t : all)
        if (t->active && t->object.try_get() == &object) {
            // Activity is tested just before each kill, as the on_complete of an earlier one may
            // already have ended this one.
            TweenHandle(t).kill(complete);
            ++n;
        }
    return n;
}

int TweenService::set_paused_of(const GameObject& object, bool paused) {
    int n = 0;
    for (auto& t : tweens_)
        if (t->active && t->object.try_get() == &object) {
            // No game code runs here, so unlike kill_of the list can be walked directly.
            t->paused = paused;
            ++n;
        }
    return n;
}

std::size_t TweenService::count_of(const GameObject& object) const {
    return std::count_if(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<Tween>& t) {
        // Tweens that are over but not yet swept out are left out of the count.
        return t->active && t->target_alive() && t->object.try_get() == &object;
    });
}

// --- Transform tweens ---

namespace {

// How a tween reads and writes one of a transform's vectors.
struct TransformVector {
    // Pointers to the getter and setter let on_vector and on_axis serve position, local position
    // and scale with the same code.
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};
constexpr TransformVector kPosition{&Transform::position, &Transform::set_position};
constexpr TransformVector kLocalPosition{&Transform::local_position, &Transform::set_local_position};
constexpr TransformVector kLocalScale{&Transform::local_scale, &Transform::set_local_scale};

float& axis_of(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

TweenHandle on_vector(GameObject& o, TransformVector vector, Vec3 to, double d) {
    return on_transform<Vec3>(
        o, to, d, [vector](Transform& t) { return (t.*vector.get)(); },
        [vector](Transform& t, Vec3 v) { (t.*vector.set)(v); });
}

// One axis of the vector; the other two stay as they are at every step.
TweenHandle on_axis(GameObject& o, TransformVector vector, int axis, float to, double d) {
    return on_transform<float>(
        o, to, d,
        [vector, axis](Transform& t) {
            Vec3 v = (t.*vector.get)();
            return axis_of(v, axis);
        },
        [vector, axis](Transform& t, float value) {
            // The vector is read anew at each write, so a tween_move_x and a tween_move_y on one
            // object can run together. tween_move writes all three axes and would override them.
            Vec3 v = (t.*vector.get)();
            axis_of(v, axis) = value;
            (t.*vector.set)(v);
        });
}

}  // namespace

TweenHandle tween_move(GameObject& o, Vec3 to, double d) { return on_vector(o, kPosition, to, d); }
TweenHandle tween_move_x(GameObject& o, float to, double d) { return on_axis(o, kPosition, 0, to, d); }
TweenHandle tween_move_y(GameObject& o, float to, double d) { return on_axis(o, kPosition, 1, to, d); }
TweenHandle tween_move_z(GameObject& o, float to, double d) { return on_axis(o, kPosition, 2, to, d); }

TweenHandle tween_local_move(GameObject& o, Vec3 to, double d) { return on_vector(o, kLocalPosition, to, d); }
TweenHandle tween_local_move_x(GameObject& o, float to, double d) { return on_axis(o, kLocalPosition, 0, to, d); }
TweenHandle tween_local_move_y(GameObject& o, float to, double d) { return on_axis(o, kLocalPosition, 1, to, d); }
TweenHandle tween_local_move_z(GameObject& o, float to, double d) { return on_axis(o, kLocalPosition, 2, to, d); }

TweenHandle tween_scale(GameObject& o, Vec3 to, double d) { return on_vector(o, kLocalScale, to, d); }
TweenHandle tween_scale_x(GameObject& o, float to, double d) { return on_axis(o, kLocalScale, 0, to, d); }
TweenHandle tween_scale_y(GameObject& o, float to, double d) { return on_axis(o, kLocalScale, 1, to, d); }
TweenHandle tween_scale_z(GameObject& o, float to, double d) { return on_axis(o, kLocalScale, 2, to, d); }

// Each angle is mixed as a plain number, with no search for the shorter way round: from 350 to 10
// the middle is 180, not 0.
TweenHandle tween_rotate(GameObject& o, Vec3 euler, double d) {
    return on_transform<Vec3>(
        o, euler, d, [](Transform& t) { return t.euler(); }, [](Transform& t, Vec3 v) { t.set_euler(v); });
}

TweenHandle tween_local_rotate(GameObject& o, Vec3 euler, double d) {
    return on_transform<Vec3>(
        o, euler, d, [](Transform& t) { return t.local_euler(); }, [](Transform& t, Vec3 v) { t.set_local_euler(v); });
}

TweenHandle tween_jump(GameObject& o, Vec3 to, float power, int jumps, double d) {
    auto t = std::make_shared<JumpTween>();
    t->object = o.ref();
    t->target = o.token();
    // If speed_based is chained on, the speed applies to the straight line from start to end; the
    // hops add no length.
    t->amount = d;
    t->body = o.ref();
    t->to = to;
    t->power = power;
    // At least one hop; zero or a negative count would flatten or upset the arc.
    t->jumps = std::max(1, jumps);
    return o.world().tweens().add(std::move(t));
}

// --- Look ---

TweenHandle tween_color(SpriteRenderer& c, Color to, double d) {
    // One function returning a reference to the field serves for both reading the start and
    // writing each step.
    return on_component<Color>(c, to, d, [](SpriteRenderer& s) -> Color& { return s.color; });
}
TweenHandle tween_color(Image& c, Color to, double d) {
    return on_component<Color>(c, to, d, [](Image& s) -> Color& { return s.color; });
}
TweenHandle tween_color(Text& c, Color to, double d) {
    return on_component<Color>(c, to, d, [](Text& s) -> Color& { return s.color; });
}
TweenHandle tween_fade(SpriteRenderer& c, float alpha, double d) {
    // Writes alpha alone. A tween_color on the same component writes alpha as well; when both run,
    // the one added later is stepped last and its alpha stays.
    return on_component<float>(c, alpha, d, [](SpriteRenderer& s) -> float& { return s.color.a; });
}
TweenHandle tween_fade(Image& c, float alpha, double d) {
    return on_component<float>(c, alpha, d, [](Image& s) -> float& { return s.color.a; });
}
TweenHandle tween_fade(Text& c, float alpha, double d) {
    return on_component<float>(c, alpha, d, [](Text& s) -> float& { return s.color.a; });
}
TweenHandle tween_fill(Image& c, float amount, double d) {
    return on_component<float>(c, amount, d, [](Image& s) -> float& { return s.fill_amount; });
}

// --- UI layout ---

TweenHandle tween_anchor(RectTransform& c, Vec2 to, double d) {
    return on_component<Vec2>(c, to, d, [](RectTransform& r) -> Vec2& { return r.anchored_position; });
}
TweenHandle tween_anchor_x(RectTransform& c, float to, double d) {
    // Refers to x only, so it can run beside a tween of y on the same transform.
    return on_component<float>(c, to, d, [](RectTransform& r) -> float& { return r.anchored_position.x; });
}
TweenHandle tween_anchor_y(RectTransform& c, float to, double d) {
    return on_component<float>(c, to, d, [](RectTransform& r) -> float& { return r.anchored_position.y; });
}

TweenHandle tween_value(Component& owner, float from, float to, double d, std::function<void(float)> fn) {
    auto t = std::make_shared<PropertyTween<float>>();
    t->object = owner.game_object().ref();
    t->target = owner.token();
    t->amount = d;
    // No getter is set, so begin keeps this given start instead of reading one.
    t->from = from;
    t->to = to;
    // The callback is all this tween writes to. With a duration of zero or less it gets the end
    // value before tween_value returns; without a callback the tween still serves as a timer for
    // on_complete. Once the owner is gone it is no longer called.
    t->set = [fn = std::move(fn)](float v) {
        if (fn) fn(v);
    };
    return owner.world().tweens().add(std::move(t));
}

// --- Through handles ---

TweenHandle tween_move(Ref<GameObject> target, Vec3 to, double duration) {
    // The function name is overloaded; the template arguments fix the pointer type in through and
    // so pick the version that takes a plain reference.
    return through<GameObject, Vec3>(target, "tween_move", tween_move, to, duration);
}
TweenHandle tween_move_x(Ref<GameObject> target, float to, double duration) {
    return through<GameObject, float>(target, "tween_move_x", tween_move_x, to, duration);
}
TweenHandle tween_move_y(Ref<GameObject> target, float to, double duration) {
    return through<GameObject, float>(target, "tween_move_y", tween_move_y, to, duration);
}
TweenHandle tween_move_z(Ref<GameObject> target, float to, double duration) {
    return through<GameObject, float>(target, "tween_move_z", tween_move_z, to, duration);
}
TweenHandle tween_local_move(Ref<GameObject> target, Vec3 to, double duration) {
    return through<GameObject, Vec3>(target, "tween_local_move", tween_local_move, to, duration);
}
TweenHandle tween_local_move_x(Ref<GameObject> target, float to, double duration) {
    return through<GameObject, float>(target, "tween_local_move_x", tween_local_move_x, to, duration);
}
TweenHandle tween_local_move_y(Ref<GameObject> target, float to, double duration) {
    return through<GameObject, float>(target, "tween_local_move_y", tween_local_move_y, to, duration);
}
TweenHandle tween_local_move_z(Ref<GameObject> target, float to, double duration) {
    return through<GameObject, float>(target, "tween_local_move_z", tween_local_move_z, to, duration);
}
TweenHandle tween_scale(Ref<GameObject> target, Vec3 to, double duration) {
    return through<GameObject, Vec3>(target, "tween_scale", tween_scale, to, duration);
}
TweenHandle tween_scale_x(Ref<GameObject> target, float to, double duration) {
    return through<GameObject, float>(target, "tween_scale_x", tween_scale_x, to, duration);
}
TweenHandle tween_scale_y(Ref<GameObject> target, float to, double duration) {
    return through<GameObject, float>(target, "tween_scale_y", tween_scale_y, to, duration);
}
TweenHandle tween_scale_z(Ref<GameObject> target, float to, double duration) {
    return through<GameObject, float>(target, "tween_scale_z", tween_scale_z, to, duration);
}
TweenHandle tween_rotate(Ref<GameObject> target, Vec3 euler, double duration) {
    return through<GameObject, Vec3>(target, "tween_rotate", tween_rotate, euler, duration);
}
TweenHandle tween_local_rotate(Ref<GameObject> target, Vec3 euler, double duration) {
    return through<GameObject, Vec3>(target, "tween_local_rotate", tween_local_rotate, euler, duration);
}
TweenHandle tween_color(Ref<SpriteRenderer> target, Color to, double duration) {
    return through<SpriteRenderer, Color>(target, "tween_color", tween_color, to, duration);
}
TweenHandle tween_color(Ref<Image> target, Color to, double duration) {
    return through<Image, Color>(target, "tween_color", tween_color, to, duration);
}
TweenHandle tween_color(Ref<Text> target, Color to, double duration) {
    return through<Text, Color>(target, "tween_color", tween_color, to, duration);
}
TweenHandle tween_fade(Ref<SpriteRenderer> target, float alpha, double duration) {
    return through<SpriteRenderer, float>(target, "tween_fade", tween_fade, alpha, duration);
}
TweenHandle tween_fade(Ref<Image> target, float alpha, double duration) {
    return through<Image, float>(target, "tween_fade", tween_fade, alpha, duration);
}
TweenHandle tween_fade(Ref<Text> target, float alpha, double duration) {
    return through<Text, float>(target, "tween_fade", tween_fade, alpha, duration);
}
TweenHandle tween_fill(Ref<Image> target, float amount, double duration) {
    return through<Image, float>(target, "tween_fill", tween_fill, amount, duration);
}
TweenHandle tween_anchor(Ref<RectTransform> target, Vec2 to, double duration) {
    return through<RectTransform, Vec2>(target, "tween_anchor", tween_anchor, to, duration);
}
TweenHandle tween_anchor_x(Ref<RectTransform> target, float to, double duration) {
    return through<RectTransform, float>(target, "tween_anchor_x", tween_anchor_x, to, duration);
}
TweenHandle tween_anchor_y(Ref<RectTransform> target, float to, double duration) {
    return through<RectTransform, float>(target, "tween_anchor_y", tween_anchor_y, to, duration);
}

TweenHandle tween_jump(Ref<GameObject> target, Vec3 to, float power, int jumps, double duration) {
    // The two extra arguments do not fit the function pointer that through takes, so the same
    // check is written out here.
    GameObject* o = live(target, "tween_jump");
    return o ? tween_jump(*o, to, power, jumps, duration) : TweenHandle{};
}

// --- Per object ---

int kill_tweens(GameObject& target, bool complete) { return target.world().tweens().kill_of(target, complete); }
// Affects the tweens that exist now; one made on the object afterwards runs until the next pause.
void pause_tweens(GameObject& target) { target.world().tweens().set_paused_of(target, true); }
void resume_tweens(GameObject& target) { target.world().tweens().set_paused_of(target, false); }

// Killing or pausing the tweens of an object that is already gone has nothing to do.
int kill_tweens(Ref<GameObject> target, bool complete) {
    // Uses try_get and not live, so a missing object is not logged as an error.
    GameObject* o = target.try_get();
    return o ? kill_tweens(*o, complete) : 0;
}
void pause_tweens(Ref<GameObject> target) {
    if (GameObject* o = target.try_get()) pause_tweens(*o);
}
void resume_tweens(Ref<GameObject> target) {
    if (GameObject* o = target.try_get()) resume_tweens(*o);
}

}  // namespace engine
