/*
 * Runs the object world: it owns the objects, the sequences and the delayed calls, and step moves
 * them on in a fixed order each frame. Attaching, building and activating lead to awake and
 * on_enable, while start waits for the next pass of run_starts. Destroying is done in two stages:
 * destroy marks, and process_destroys later runs the callbacks, clears the alive tokens and frees
 * the memory. Game callbacks may create, destroy or stop things in the middle of a pass, so the
 * loops walk by index or over copies and erase only once the pass is over.
 */
#include "engine/world.h"

#include <algorithm>
#include <random>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/pointer.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/sequence_state.h"
#include "engine/services.h"
#include "engine/slot.h"
#include "engine/tween.h"

namespace engine {

namespace {
World* g_current = nullptr;
// Summed frame times can fall just short of a deadline: ten steps of 0.1 add up to
// 0.9999999999999999, and without this margin a wait of 1 second would take one frame more.
constexpr double kTimeEpsilon = 1e-6;

std::string describe(const GameObject* object, std::string_view what) {
    std::string s = object ? "'" + object->name + "'" : std::string("(no object)");
    if (!what.empty()) s += " " + std::string(what);
    return s;
}

std::uint64_t entropy_seed() {
    std::random_device device;
    // Each draw gives 32 bits; the first is widened before the shift so that it fills the upper
    // half. This generator differs from run to run even when the config fixes the other seed.
    return (std::uint64_t{device()} << 32) ^ device();
}
}  // namespace

World::World(WorldConfig config)
    : screen_size_(config.screen_size),
      random_(config.seed),
      guard_random_(entropy_seed()) {
    // A new world is a new run: the game's class-wide slots start empty again.
    SlotBase::reset_all();
    // Set before the parts below are made, so code they run can already call current().
    g_current = this;
    tweens_ = std::make_unique<TweenService>(*this);
    physics_ = std::make_unique<Physics>(*this);
    pointer_ = std::make_unique<PointerRouter>(*this);
    prefs_ = std::make_unique<Prefs>(*this, config.prefs_path);
    scenes_ = std::make_unique<Scenes>(*this);
    silent_audio_ = std::make_unique<SilentAudio>(*this);
    // The pointers in use do not own what they point to. The silent device and the default
    // services stay alive behind them as the fallback when a setter is given null.
    audio_ = silent_audio_.get();
    default_services_ = make_default_services();
    services_ = default_services_.get();
}

World::~World() {
    // Sequences first: their frames may hold handles into objects.
    for (auto& s : sequences_)
        if (!s->finished && s->top) {
            s->top.destroy();
            s->finished = true;
        }
    sequences_.clear();
    invokes_.clear();
    // No on_disable or on_destroy is called from here; the objects are simply freed.
    objects_.clear();
    // A newer world may have become current since, and its pointer must stay.
    if (g_current == this) g_current = nullptr;
}

World& World::current() {
    if (!g_current) throw DeadReference("no world is running");
    return *g_current;
}

bool World::has_current() { return g_current != nullptr; }

void World::set_audio(AudioDevice* device) { audio_ = device ? device : silent_audio_.get(); audio_->set_master_volume(volume_); }
void World::set_services(Services* services) { services_ = services ? services : default_services_.get(); }

void World::set_volume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    audio_->set_master_volume(volume_);
}

// An enabled camera tagged MainCamera wins wherever it stands in the list; otherwise the oldest
// enabled one is used, or null when there is none.
Camera* World::main_camera() const {
    Camera* first = nullptr;
    for (auto& o : objects_) {
        if (o->destroyed() || !o->active_in_hierarchy()) continue;
        if (auto c = o->component<Camera>()) {
            if (!c->enabled()) continue;
            if (o->tag == "MainCamera") return c.try_get();
            if (!first) first = c.try_get();
        }
    }
    return first;
}

void World::guarded(const GameObject* object, std::string_view what, const std::function<void()>& fn) {
    guard(object, what, fn);
}

void World::report_fault(const GameObject* object, std::string_view what, std::string_view error) const {
    std::string line = describe(object, what) + ": " + std::string(error);
    if (fault_watcher_) fault_watcher_(line);
    log_error(line);
}

// --- objects ---

Ref<GameObject> World::create(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* o = owned.get();
    o->id_ = next_object_id_++;
    // Appending keeps objects_ in creation order, which decides the order of starts and updates
    // and which object find returns. The heap allocation keeps the address fixed while the vector
    // grows.
    objects_.push_back(std::move(owned));
    ++structure_version_;
    if (parent) {
        o->transform_.parent_ = parent;
        parent->transform_.children_.push_back(o);
    }
    return o->ref();
}

Ref<GameObject> World::instantiate(const Prefab& prefab) {
    // Until the matching end_build, attached components only queue their object, so awake sees the
    // prefab complete, with its children and fields in place.
    begin_build();
    Ref<GameObject> made;
    guarded(nullptr, "instantiate", [&] { made = prefab(*this); });
    end_build();
    return made;
}

void World::begin_build() { ++build_depth_; }

void World::end_build() {
    // Builds nest: a prefab made inside another takes the depth from 2 to 1 and returns here, and
    // only the outermost end wakes the objects.
    if (build_depth_ == 0 || --build_depth_ > 0) return;
    std::vector<GameObject*> pending;
    // The list is emptied first because an awake may instantiate another prefab, which fills and
    // drains pending_awake_ itself.
    pending.swap(pending_awake_);
    // Awake and on_enable for every active object, in build order.
    for (GameObject* o : pending)
        if (!o->destroyed() && o->active_in_hierarchy()) awaken(*o);
}

void World::on_component_attached(Component& c) {
    ++structure_version_;
    GameObject& o = c.game_object();
    if (building()) {
        // An object with three new components is queued once, since awaken goes through all of its
        // components.
        if (std::find(pending_awake_.begin(), pending_awake_.end(), &o) == pending_awake_.end())
            pending_awake_.push_back(&o);
        return;
    }
    // On an inactive object the component stays unawoken until activation brings it to awaken.
    if (!o.active_in_hierarchy()) return;
    c.awoken_ = true;
    starts_due_ = true;
    guarded(&o, "awake", [&] { c.awake(); });
    // Everything is checked again because awake may have disabled or destroyed the component, or
    // toggled its object so that on_enable has already run.
    if (c.enabled_ && !c.destroyed() && !c.enable_called_ && o.active_in_hierarchy()) {
        c.enable_called_ = true;
        guarded(&o, "on_enable", [&] { c.on_enable(); });
    }
}

void World::awaken(GameObject& o) {
    starts_due_ = true;
    // Components may be added while we go; walk by index.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.destroyed()) continue;
        // Awake runs once in a component's life, while on_enable runs again after each on_disable,
        // which clears its flag.
        if (!c.awoken_) {
            c.awoken_ = true;
            guarded(&o, "awake", [&] { c.awake(); });
        }
        if (c.enabled_ && !c.enable_called_ && !c.destroyed() && o.active_in_hierarchy()) {
            c.enable_called_ = true;
            guarded(&o, "on_enable", [&] { c.on_enable(); });
        }
    }
}

void World::set_enabled_recursive(GameObject& o, bool enable) {
    if (enable) {
        // A callback further up may have switched the branch off again in the meantime.
        if (!o.active_in_hierarchy()) return;
        if (building()) {
            if (std::find(pending_awake_.begin(), pending_awake_.end(), &o) == pending_awake_.end())
                pending_awake_.push_back(&o);
        } else {
            awaken(o);
        }
    } else {
        // Sequences are dropped, not paused: switching the object on again does not bring them
        // back.
        stop_sequences_of(o);
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.enable_called_ && !c.destroyed()) {
                c.enable_called_ = false;
                guarded(&o, "on_disable", [&] { c.on_disable(); });
            }
        }
    }
    // Children whose own flag is off were not affected.
    auto children = o.transform_.children_;
    for (GameObject* child : children)
        if (child->active_ && !child->destroyed()) set_enabled_recursive(*child, enable);
}

// The caller passes the state from before its change. A child toggled under an inactive parent is
// inactive both times, so nothing is called.
void World::on_activation_changed(GameObject& o, bool was) {
    bool now = o.active_in_hierarchy();
    if (was == now) return;
    set_enabled_recursive(o, now);
}

void World::destroy(Ref<GameObject> object) {
    if (auto* o = object.try_get()) destroy(*o);
}

void World::destroy(GameObject& object) {
    if (object.destroyed()) return;
    // Only a mark: the object and its callbacks last until process_destroys, so pointers held by
    // loops of this frame stay valid. Its sequences stop now, except one that is running, which
    // ends when it next gives up control.
    object.pending_destroy_ = true;
    has_pending_destroy_ = true;
    stop_sequences_of(object);
    for (GameObject* child : object.transform_.children_) destroy(*child);
}

void World::destroy(Component& component) {
    if (component.destroyed()) return;
    component.pending_destroy_ = true;
    has_pending_destroy_ = true;
    stop_sequences_of(component);
}

void World::keep_across_loads(GameObject& object) {
    // clear_scene spares kept roots only, so the object has to leave its parent to survive. Its
    // children stay with it.
    if (object.transform_.parent()) object.transform_.set_parent(nullptr, true);
    object.kept_ = true;
}

Ref<GameObject> World::find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->name == name && o->active_in_hierarchy()) return o->ref();
    return {};
}

Ref<GameObject> World::find_with_tag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->tag == tag && o->active_in_hierarchy()) return o->ref();
    return {};
}

std::vector<Ref<GameObject>> World::find_all_with_tag(std::string_view tag) const {
    std::vector<Ref<GameObject>> out;
    for (auto& o : objects_)
        if (!o->destroyed() && o->tag == tag && o->active_in_hierarchy()) out.push_back(o->ref());
    return out;
}

void World::destroy_now(GameObject& o) {
    // A child doomed together with its parent is met twice; the second visit ends here.
    if (!o.token_->alive) return;
    bool active = o.active_in_hierarchy();
    stop_sequences_of(o);
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!c.token_->alive) continue;
        if (active && c.enable_called_) {
            c.enable_called_ = false;
            guarded(&o, "on_disable", [&] { c.on_disable(); });
        }
        // A component that never had awake gets no on_destroy either. The token is cleared after
        // the callback, so handles to the component still work inside it.
        if (c.awoken_) guarded(&o, "on_destroy", [&] { c.on_destroy(); });
        c.token_->alive = false;
    }
    o.token_->alive = false;
    // Each child erases itself from this object's list at the end of its own call, which would
    // break a loop over the list itself.
    auto children = o.transform_.children_;
    for (GameObject* child : children) destroy_now(*child);
    if (o.transform_.parent_) std::erase(o.transform_.parent_->transform_.children_, &o);
    o.transform_.parent_ = nullptr;
}

void World::process_destroys() {
    // on_destroy may destroy more; go until nothing is pending.
    for (int round = 0; has_pending_destroy_ && round < 16; ++round) {
        // Cleared before the pass, so a destroy made by a callback sets it again and brings
        // another round. After 16 rounds the rest waits for the next call with the flag still set.
        has_pending_destroy_ = false;
        std::vector<GameObject*> doomed;
        for (auto& o : objects_)
            if (o->token_->alive && o->pending_destroy_) doomed.push_back(o.get());
        // Gathered beforehand, as callbacks may create objects and so move the storage of
        // objects_.
        for (GameObject* o : doomed) destroy_now(*o);
        for (auto& o : objects_) {
            if (!o->token_->alive) continue;
            for (auto& c : o->components_)
                if (c->token_->alive && c->pending_destroy_) {
                    if (o->active_in_hierarchy() && c->enable_called_) {
                        c->enable_called_ = false;
                        guarded(o.get(), "on_disable", [&] { c->on_disable(); });
                    }
                    if (c->awoken_) guarded(o.get(), "on_destroy", [&] { c->on_destroy(); });
                    c->token_->alive = false;
                }
            if (std::erase_if(o->components_, [](const auto& c) { return !c->token_->alive; }) > 0)
                ++structure_version_;
        }
    }
    if (std::erase_if(objects_, [](const auto& o) { return !o->token_->alive; }) > 0) ++structure_version_;
}

// Takes effect at once instead of at the end of the frame. Kept roots survive with everything
// below them.
void World::clear_scene() {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o->token_->alive && !o->transform_.parent_ && !o->kept_) roots.push_back(o.get());
    for (GameObject* o : roots) destroy_now(*o);
    std::erase_if(objects_, [](const auto& o) { return !o->token_->alive; });
    ++structure_version_;
    std::erase(pending_awake_, nullptr);
    // The list may still hold addresses of objects just freed; they are only compared here, not
    // followed.
    std::erase_if(pending_awake_, [this](GameObject* p) {
        return std::none_of(objects_.begin(), objects_.end(), [p](const auto& o) { return o.get() == p; });
    });
}

// --- frames ---

void World::step(double dt) {
    g_current = this;
    ++frame_;
    unscaled_delta_ = dt;
    // With dt 0.02 and a time scale of 0.5, game time moves by 0.01 and real time by 0.02.
    delta_ = dt * time_scale_;
    time_ += delta_;
    real_time_ += dt;

    // Starts come first, so a component made during the last frame has had its start before its
    // first update. Destroys come after all the systems, which may still hold pointers to marked
    // objects.
    run_starts();
    pointer_->route();
    run_updates();
    run_sequences();
    run_invokes();
    tweens_->step(delta_, dt);
    physics_->step(delta_);
    scenes_->step();

    process_destroys();
    // A scene built at the end of the frame starts at once, so that the frame drawn next shows
    // it as its starts have set it up (a grid its mode hides never flashes on screen).
    if (scenes_->end_of_frame()) run_starts();
    prefs_->end_of_frame();
    input_.end_frame();
}

void World::run_starts() {
    // Nothing has been awoken, enabled or activated since the last pass: every component that
    // could start has started.
    if (!starts_due_) return;
    // Cleared before the pass: a start that wakes more components sets it again, and those this
    // pass does not reach get theirs in the next one.
    starts_due_ = false;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o->destroyed() || !o->active_in_hierarchy()) continue;
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            Component& c = *o->components_[k];
            if (c.started_ || !c.awoken_ || !c.enabled_ || c.destroyed()) continue;
            c.started_ = true;
            guard(o, "start", [&] { c.start(); });
            // A start may switch off its own object; its remaining components then start once it
            // is active again.
            if (o->destroyed() || !o->active_in_hierarchy()) break;
        }
    }
}

void World::run_updates() {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o->destroyed() || !o->active_in_hierarchy()) continue;
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            Component& c = *o->components_[k];
            // Objects created during this pass are reached by the growing index but skipped here,
            // as they have not started yet.
            if (!c.started_ || !c.enabled_ || c.destroyed()) continue;
            guard(o, "update", [&] { c.update(); });
            if (o->destroyed() || !o->active_in_hierarchy()) break;
        }
    }
}

// --- sequences ---

SequenceHandle World::start_sequence(Component& owner, Sequence sequence) {
    // From here the coroutine frame belongs to this function, so each way out must destroy it or
    // hand it to a state.
    Sequence::Handle h = sequence.release();
    if (!h) return {};
    GameObject& o = owner.game_object();
    if (owner.destroyed() || !o.active_in_hierarchy()) {
        log_error(describe(&o, "") + ": a sequence cannot start on an inactive or destroyed object");
        h.destroy();
        return {};
    }
    auto state = std::make_unique<SequenceState>();
    state->id = next_sequence_id_++;
    state->top = h;
    state->owner = &owner;
    // The token outlives the component, so later frames can tell that the owner is gone without
    // touching its memory.
    state->owner_token = owner.token();
    state->object = &o;
    state->owner_type = &typeid(owner);
    h.promise().root = state.get();
    SequenceState& s = *state;
    sequences_.push_back(std::move(state));
    SequenceHandle handle{s.id};
    // The body runs up to its first wait before the caller goes on, so the handle may already name
    // a finished sequence. The state stays in place even if the body starts others and the vector
    // grows.
    resume(s);
    return handle;
}

void World::resume(SequenceState& s) {
    // A sequence may start another from its body, which nests this call; the outer one is put back
    // at the end.
    SequenceState* previous = resuming_;
    resuming_ = &s;
    s.running = true;
    // The leaf is the innermost frame that was waiting; a new sequence has none and begins at its
    // top.
    std::coroutine_handle<> h = s.leaf ? s.leaf : std::coroutine_handle<>(s.top);
    s.leaf = {};
    s.kind = WaitKind::None;
    // Awaiting a sequence, and coming back from one, hand the next frame to run to this loop
    // instead of calling it from inside the current one: the stack stays flat however many
    // sequences the chain goes through before its next wait. A chain stopped or failed on
    // the way runs nothing more.
    for (;;) {
        s.next = {};
        h.resume();
        if (!s.next || s.stop_requested || s.failed) break;
        h = s.next;
    }
    s.next = {};
    s.running = false;
    resuming_ = previous;
    // Still None means that the body stopped without naming a wait, so nothing could ever wake it.
    // Running must be false by now, or drop_sequence would only note a request.
    if (s.stop_requested || s.failed || s.top.done() || s.kind == WaitKind::None) drop_sequence(s);
}

void World::drop_sequence(SequenceState& s) {
    if (s.finished) return;
    // A frame cannot be destroyed while it is executing, so the request is noted and resume drops
    // the sequence once control is back.
    if (s.running) {
        s.stop_requested = true;
        return;
    }
    // Set before the frame goes, because destructors of its locals may ask to stop this same
    // sequence.
    s.finished = true;
    s.predicate = nullptr;
    if (s.top) s.top.destroy();
    s.top = {};
}

void World::stop_sequence(SequenceHandle handle) {
    if (!handle) return;
    for (auto& s : sequences_)
        if (s->id == handle.id) {
            drop_sequence(*s);
            return;
        }
}

void World::stop_sequences_of(const Component& c) {
    for (std::size_t i = 0; i < sequences_.size(); ++i)
        if (sequences_[i]->owner == &c && !sequences_[i]->finished) drop_sequence(*sequences_[i]);
}

void World::stop_sequences_of(const GameObject& o) {
    for (std::size_t i = 0; i < sequences_.size(); ++i)
        if (sequences_[i]->object == &o && !sequences_[i]->finished) drop_sequence(*sequences_[i]);
}

std::size_t World::running_sequences() const {
    return std::count_if(sequences_.begin(), sequences_.end(), [](const auto& s) { return !s->finished; });
}

void World::run_sequences() {
    // Sequences started during this pass have already run to their first wait and are first
    // checked next frame.
    std::size_t n = sequences_.size();
    for (std::size_t i = 0; i < n; ++i) {
        SequenceState& s = *sequences_[i];
        if (s.finished || s.running) continue;
        if (!s.owner_token->alive) {
            drop_sequence(s);
            continue;
        }
        // A wait is not tested in the frame it began, so even a wait of zero seconds lasts until a
        // later frame.
        if (frame_ <= s.begin_frame) continue;
        bool ready = false;
        switch (s.kind) {
            case WaitKind::GameTime: ready = time_ + kTimeEpsilon >= s.until; break;
            case WaitKind::RealTime: ready = real_time_ + kTimeEpsilon >= s.until; break;
            case WaitKind::Frame: ready = true; break;
            case WaitKind::Until:
                guard(s.object, "wait_until", [&] { ready = !s.predicate || s.predicate(); });
                break;
            case WaitKind::None: ready = false; break;
        }
        if (ready) resume(s);
    }
    std::erase_if(sequences_, [](const auto& s) { return s->finished; });
}

// --- invokes ---

void World::add_invoke(Component& owner, double delay, double period, std::function<void()> fn) {
    // Due on game time, so a time scale of 0 holds these calls back. A negative period means a
    // single call.
    invokes_.push_back({&owner, owner.token(), time_ + delay, period, std::move(fn)});
}

void World::cancel_invokes(const Component& owner) {
    // Only marked, since this may be called from inside run_invokes, whose indexes must stay
    // valid.
    for (auto& inv : invokes_)
        if (inv.owner == &owner) inv.cancelled = true;
}

void World::run_invokes() {
    std::size_t n = invokes_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || !invokes_[i].token->alive) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (time_ + kTimeEpsilon < invokes_[i].due) continue;
        // Copied out because the call may add invokes and move the vector's storage, taking the
        // running function with it.
        auto fn = invokes_[i].fn;
        Component* owner = invokes_[i].owner;
        // Rescheduled before the call, so a cancel from inside it sticks. The next time counts
        // from the due time: due at 1.0 with period 0.5 and run at 1.02, it comes due at 1.5, not
        // 1.52. An entry runs at most once a frame, so after a long frame it catches up over the
        // following ones.
        if (invokes_[i].period >= 0)
            invokes_[i].due += invokes_[i].period > 0 ? invokes_[i].period : delta_;
        else
            invokes_[i].cancelled = true;
        guarded(&owner->game_object(), "invoke", fn);
    }
    std::erase_if(invokes_, [](const Invoke& inv) { return inv.cancelled; });
}

}  // namespace engine
