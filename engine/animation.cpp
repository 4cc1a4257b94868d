/*
 * Moves clips forward in time and writes their poses onto game objects. Both components hold a
 * ClipPlayer: their update hands it the frame's time, advance fires the events that were passed,
 * and sample then finds the targets of the tracks and writes their values. Animator picks the clip
 * from named states, triggers and follow-on states, while Animation picks it from a list by name.
 * Events may start another clip in the middle of a step, so the generation counter is compared
 * after they run, and the old step is abandoned when it has changed.
 */
#include "engine/animation.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"

namespace engine {

namespace {

// Same tolerance as the sequence clock, so an event on a frame boundary fires on that frame.
constexpr double kTimeEpsilon = 1e-6;
// A step far longer than a looping clip goes round at most this many times before it skips ahead.
constexpr int kMaxPassesPerStep = 64;

// Needs at least one key; sample skips empty tracks before it gets here. With keys (0, 10) and (2,
// 20), t = 0.5 gives u = 0.25 and the value 12.5. Two later keys at the same time make a jump, and
// at that time the second one counts.
float interpolate(const std::vector<Keyframe>& keys, double t) {
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& b = keys[i];
        if (t < b.time) {
            const Keyframe& a = keys[i - 1];
            float span = b.time - a.time;
            float u = span > 0 ? float((t - a.time) / span) : 1.0f;
            return a.value + (b.value - a.value) * u;
        }
    }
    return keys.back().value;
}

// The last key at or before t (the first key before it starts).
template <class Key>
const Key& stepped(const std::vector<Key>& keys, double t) {
    const Key* at = &keys.front();
    // No early exit, so of several keys at one time the last wins. The tolerance lets a key at 0.5
    // take effect at t = 0.4999995.
    for (const Key& k : keys)
        if (k.time <= t + kTimeEpsilon) at = &k;
    return *at;
}

// The pointer leads into the component itself, so write can change one channel and leave the other
// three. The first kind found wins: with an Image and a Text on one object, only the Image is
// tinted.
Color* color_of(GameObject& o) {
    if (auto s = o.component<SpriteRenderer>()) return &s->color;
    if (auto i = o.component<Image>()) return &i->color;
    if (auto x = o.component<Text>()) return &x->color;
    return nullptr;
}

// A track drives a single axis, so the whole vector is read, one part replaced and the vector set
// again. That way an X track and a Y track on the same object add up instead of undoing each
// other.
void write(GameObject& o, AnimProperty property, float v) {
    Transform& tr = o.transform();
    Vec3 p = tr.local_position();
    Vec3 s = tr.local_scale();
    Vec3 e = tr.local_euler();
    switch (property) {
        case AnimProperty::LocalPositionX: p.x = v; return tr.set_local_position(p);
        case AnimProperty::LocalPositionY: p.y = v; return tr.set_local_position(p);
        case AnimProperty::LocalPositionZ: p.z = v; return tr.set_local_position(p);
        case AnimProperty::LocalScaleX: s.x = v; return tr.set_local_scale(s);
        case AnimProperty::LocalScaleY: s.y = v; return tr.set_local_scale(s);
        case AnimProperty::LocalScaleZ: s.z = v; return tr.set_local_scale(s);
        case AnimProperty::LocalEulerX: e.x = v; return tr.set_local_euler(e);
        case AnimProperty::LocalEulerY: e.y = v; return tr.set_local_euler(e);
        case AnimProperty::LocalEulerZ: e.z = v; return tr.set_local_euler(e);
        case AnimProperty::ColorR:
        case AnimProperty::ColorG:
        case AnimProperty::ColorB:
        case AnimProperty::ColorA: {
            Color* c = color_of(o);
            // A colour track on an object with none of the three components is ignored without a
            // log entry.
            if (!c) return;
            if (property == AnimProperty::ColorR) c->r = v;
            if (property == AnimProperty::ColorG) c->g = v;
            if (property == AnimProperty::ColorB) c->b = v;
            if (property == AnimProperty::ColorA) c->a = v;
            return;
        }
        case AnimProperty::FillAmount:
            if (auto i = o.component<Image>()) i->fill_amount = v;
            return;
        case AnimProperty::Active: o.set_active(v >= 0.5f); return;
    }
}

void write_sprite(GameObject& o, const std::string& sprite) {
    if (auto s = o.component<SpriteRenderer>())
        s->sprite = sprite;
    else if (auto i = o.component<Image>())
        i->sprite = sprite;
}

}  // namespace

// --- ClipPlayer ---

void ClipPlayer::start(ClipRef clip, double time, bool loop) {
    clip_ = std::move(clip);
    double duration = clip_ ? std::max(0.0f, clip_->duration) : 0;
    // A start time outside the clip is pulled to its nearer end; with no clip the time is 0.
    time_ = std::clamp(time, 0.0, duration);
    // A clip of no length cannot go round.
    loop_ = loop && duration > 0;
    // Makes the first fire include its lower bound, so an event exactly at the start time is not
    // lost, even when playback starts in the middle of the clip.
    pass_start_ = true;
    ended_ = false;
    paths_checked_ = false;
    reported_.clear();
    // Tells a fire or advance that is still running further up the call stack that its clip, time
    // and flags are no longer the current ones.
    ++generation_;
}

// Goes through start so that the generation changes here too, and an event that clears the player
// stops the step it was fired from.
void ClipPlayer::clear() { start(nullptr); }

bool ClipPlayer::fire(GameObject& root, double from, double to, bool from_inclusive) {
    // Held here: an event may replace the clip while we go through its events.
    ClipRef clip = clip_;
    std::uint64_t generation = generation_;
    // Collected before the first message goes out. The pointers lead into the clip's own event
    // list, which the local ClipRef keeps alive.
    std::vector<const AnimationEvent*> due;
    for (const AnimationEvent& e : clip->events) {
        // The lower bound is left out within a pass so that no event fires twice. An event at 0.5
        // fires on the step from 0.4 to 0.5, and the next step, starting at 0.5, passes over it.
        bool after = from_inclusive ? e.time + kTimeEpsilon >= from : e.time > from + kTimeEpsilon;
        if (after && e.time <= to + kTimeEpsilon) due.push_back(&e);
    }
    // The clip may list its events in any order; those with equal times keep their listed order.
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->time < b->time; });
    for (const AnimationEvent* e : due) {
        if (!root.send_message(e->operation) &&
            std::find(reported_.begin(), reported_.end(), e->operation) == reported_.end()) {
            reported_.push_back(e->operation);
            log_error("'" + root.name + "' animation '" + clip->name + "': no component takes the event '" +
                      e->operation + "'");
        }
        // The remaining events belong to playback that an event has just replaced, so they are
        // dropped.
        if (generation_ != generation) return false;
    }
    return true;
}

bool ClipPlayer::advance(GameObject& root, double dt) {
    if (!clip_ || ended_) return false;
    std::uint64_t generation = generation_;
    const double duration = std::max(0.0f, clip_->duration);
    // A negative step counts as zero: time never runs backwards here.
    double to = time_ + std::max(0.0, dt);
    for (int pass = 0;; ++pass) {
        if (!loop_) {
            bool reached = to + kTimeEpsilon >= duration;
            double end = reached ? duration : to;
            if (!fire(root, time_, end, pass_start_)) return false;
            pass_start_ = false;
            // Set only after the events ran without a restart; otherwise it would overwrite the
            // start time of the new clip.
            time_ = end;
            sample(root);
            // If playback was restarted while the pose was written, ended_ belongs to the new run
            // and must stay false.
            if (generation_ != generation) return false;
            ended_ = reached;
            return reached;
        }
        if (to + kTimeEpsilon < duration) {
            if (!fire(root, time_, to, pass_start_)) return false;
            pass_start_ = false;
            time_ = to;
            sample(root);
            return false;
        }
        // The pass ends within this step: its last events, then round to the start of the next.
        if (!fire(root, time_, duration, pass_start_)) return false;
        // With a clip of 1 s at 0.9, a step of 0.3 makes to = 1.2: events up to 1 fire, then to
        // becomes 0.2 and the next pass covers 0 to 0.2. The lower limit matters when to was just
        // short of the end and the difference is slightly negative.
        to = std::max(0.0, to - duration);
        // After this many rounds the whole passes still left are cut away along with their events;
        // only the remainder is played.
        if (pass >= kMaxPassesPerStep) to = std::fmod(to, duration);
        time_ = 0;
        pass_start_ = true;
    }
}

void ClipPlayer::sample(GameObject& root) {
    if (!clip_) return;
    ClipRef clip = clip_;
    auto resolve = [&](const std::string& path) -> GameObject* {
        GameObject* target = path.empty() ? &root : root.transform().find_child(path);
        // A missing child is logged during the first sample only, and once even if several tracks
        // share its path. Later samples skip it silently.
        if (!target && !paths_checked_ && std::find(reported_.begin(), reported_.end(), path) == reported_.end()) {
            reported_.push_back(path);
            log_error("'" + root.name + "' animation '" + clip->name + "': no child '" + path + "'");
        }
        return target;
    };
    for (const FloatTrack& track : clip->tracks) {
        if (track.keys.empty()) continue;
        GameObject* target = resolve(track.path);
        if (!target) continue;
        float v = track.property == AnimProperty::Active ? stepped(track.keys, time_).value
                                                          : interpolate(track.keys, time_);
        write(*target, track.property, v);
    }
    for (const SpriteTrack& track : clip->sprites) {
        if (track.keys.empty()) continue;
        if (GameObject* target = resolve(track.path)) write_sprite(*target, stepped(track.keys, time_).sprite);
    }
    paths_checked_ = true;
}

// --- Animator ---

const AnimatorState* Animator::find_state(std::string_view name) const {
    // With duplicate names the first state wins. The pointer is good only as long as the states
    // vector is not changed.
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::enter(const AnimatorState& state, double time) {
    current_ = state.name;
    // A state that moves on by itself plays its clip once, whatever the clip says.
    player_.start(state.clip, time, state.clip && state.clip->loop && state.next.empty());
}

void Animator::set_trigger(std::string_view trigger) {
    // Setting a trigger twice before an update still allows just one transition. The name is not
    // compared with the transitions, so one that matches none stays in the list until it is reset.
    if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end()) triggers_.emplace_back(trigger);
}

void Animator::reset_trigger(std::string_view trigger) { std::erase(triggers_, trigger); }

void Animator::play(std::string_view name, float normalized_time) {
    const AnimatorState* s = find_state(name);
    if (!s) {
        log_error("'" + game_object().name + "' Animator: no state named '" + std::string(name) + "'");
        return;
    }
    double duration = s->clip ? std::max(0.0f, s->clip->duration) : 0;
    // For a clip of 2 s, 0.25 starts at 0.5 s. Values outside 0..1 go to the nearer end.
    enter(*s, std::clamp(double(normalized_time), 0.0, 1.0) * duration);
}

void Animator::restart() {
    // Nothing has been entered before the first update, so the starting state is chosen here. An
    // unknown default_state is logged and leaves current_ empty; the next update then falls back
    // to the first state.
    if (current_.empty()) {
        if (!default_state.empty()) play(default_state);
        else if (!states.empty()) enter(states.front(), 0);
        return;
    }
    play(current_, 0);
}

float Animator::normalized_time() const {
    const AnimationClip* clip = player_.clip();
    if (!clip) return 0;
    // A clip without length counts as finished, which also avoids a division by zero.
    if (clip->duration <= 0) return 1;
    return float(player_.time() / clip->duration);
}

void Animator::update() {
    if (current_.empty()) {
        if (states.empty()) return;
        const AnimatorState* first = default_state.empty() ? &states.front() : find_state(default_state);
        if (!first) {
            log_error("'" + game_object().name + "' Animator: no default state named '" + default_state + "'");
            first = &states.front();
        }
        enter(*first, 0);
    }
    // One transition a frame, the first in the list that the set triggers allow.
    for (const AnimatorTransition& t : transitions) {
        if (!t.from.empty() && t.from != current_) continue;
        auto set = std::find(triggers_.begin(), triggers_.end(), t.trigger);
        if (set == triggers_.end()) continue;
        // Taken out before play, so the trigger is used up even if the target state does not
        // exist.
        triggers_.erase(set);
        play(t.to);
        break;
    }
    const AnimatorState* state = find_state(current_);
    if (!state) return;
    // Copied, because the events fired by advance may change the states and leave the pointer
    // stale.
    std::string next = state->next;
    // A speed of zero or below holds the clip where it is.
    double dt = world().delta_time() * std::max(0.0f, state->speed);
    std::uint64_t generation = player_.generation();
    bool ended = player_.advance(game_object(), dt);
    if (!ended || next.empty() || player_.generation() != generation) return;
    // The next state starts at 0 and first moves at the next update; time left over from this step
    // is not carried into it.
    play(next);
}

// --- Animation ---

bool Animation::play(std::string_view name) {
    for (const ClipRef& clip : clips)
        if (clip && (name.empty() || clip->name == name)) {
            player_.start(clip, 0, clip->loop);
            playing_ = true;
            return true;
        }
    log_error("'" + game_object().name + "' Animation: no clip named '" + std::string(name) + "'");
    return false;
}

void Animation::stop() {
    playing_ = false;
    // start takes its ClipRef by value, so passing the player's own clip is fine. It writes no
    // tracks, which is why the pose stays.
    if (player_.clip()) player_.start(player_.clip_ref(), 0, player_.loops());
}

void Animation::rewind() {
    if (player_.clip()) player_.start(player_.clip_ref(), 0, player_.loops());
}

const std::string& Animation::current_clip() const {
    // A static string, so that the returned reference remains valid when there is no clip.
    static const std::string none;
    return player_.clip() ? player_.clip()->name : none;
}

void Animation::update() {
    // Enabling only sets this flag; the clip starts at the next update, using the settings as they
    // are by then.
    if (auto_play_pending_) {
        auto_play_pending_ = false;
        if (play_automatically && !playing_ && !clips.empty()) play();
    }
    if (!playing_) return;
    std::uint64_t generation = player_.generation();
    bool ended = player_.advance(game_object(), world().delta_time());
    if (ended && player_.generation() == generation) playing_ = false;
}

}  // namespace engine
