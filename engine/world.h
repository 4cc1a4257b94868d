#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/random.h"

namespace engine {

class TweenService;
class Physics;
class PointerRouter;
class Prefs;
class Scenes;
class AudioDevice;
class Services;
class Camera;
struct SequenceState;

// A template for objects made at run time: builds the object (and its children) and returns it.
using Prefab = std::function<Ref<GameObject>(World&)>;

struct WorldConfig {
    std::string prefs_path;  // empty: preferences live in memory only
    std::uint64_t seed = 1;
    Vec2 screen_size{1280, 720};
};

// Everything the running game has: objects, time, input, and the engine's services.
// There is one current world; scripts reach it through their objects or World::current().
class World {
public:
    explicit World(WorldConfig config = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& current();
    static bool has_current();

    // --- objects ---
    Ref<GameObject> create(std::string name, GameObject* parent = nullptr);
    Ref<GameObject> create(std::string name, Ref<GameObject> parent) { return create(std::move(name), parent.try_get()); }
    // Builds a prefab; its components get awake and on_enable once it is complete.
    Ref<GameObject> instantiate(const Prefab& prefab);
    // Deferred to the end of the frame; the object and its children receive nothing more.
    void destroy(GameObject& object);
    void destroy(Ref<GameObject> object);
    void destroy(Component& component);
    void keep_across_loads(GameObject& object);

    // Active objects only, across the scene and the kept objects, in build order.
    Ref<GameObject> find(std::string_view name) const;
    Ref<GameObject> find_with_tag(std::string_view tag) const;
    std::vector<Ref<GameObject>> find_all_with_tag(std::string_view tag) const;
    template <class T>
    Ref<T> find_component() const {
        for (auto& o : objects_)
            if (!o->destroyed() && o->active_in_hierarchy())
                if (auto r = o->component<T>()) return r;
        return {};
    }
    // Every live object, in build order (for backends and tests).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // While a scene or prefab is being built, new components wait for it to finish before
    // they get awake and on_enable, so that their fields are wired first.
    void begin_build();
    void end_build();
    bool building() const { return build_depth_ > 0; }

    // --- frames and time ---
    void step(double dt);
    std::uint64_t frame() const { return frame_; }
    double time() const { return time_; }
    double delta_time() const { return delta_; }
    double real_time() const { return real_time_; }
    double unscaled_delta_time() const { return unscaled_delta_; }
    float time_scale() const { return time_scale_; }
    void set_time_scale(float s) { time_scale_ = s < 0 ? 0 : s; }

    // --- services ---
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Random& random() { return random_; }
    // For what guards the grown-ups' ways out only (the parental gate's question and its keys):
    // seeded from the system's entropy, so no two starts ask alike and the game's seed cannot
    // tell a child what the gate will ask. A test or a replayed run seeds it to ask the same again.
    Random& guard_random() { return guard_random_; }
    TweenService& tweens() { return *tweens_; }
    Physics& physics() { return *physics_; }
    PointerRouter& pointer() { return *pointer_; }
    Prefs& prefs() { return *prefs_; }
    Scenes& scenes() { return *scenes_; }
    AudioDevice& audio() { return *audio_; }
    void set_audio(AudioDevice* device);
    Services& services() { return *services_; }
    void set_services(Services* services);

    Vec2 screen_size() const { return screen_size_; }
    void set_screen_size(Vec2 s) { screen_size_ = s; }
    Camera* main_camera() const;

    // One global volume for all sound, 0 (muted) to 1.
    float volume() const { return volume_; }
    void set_volume(float v);

    // Trace lines for the command line's --trace ("load X", "scene X", "pref K=V").
    void set_trace(std::function<void(std::string_view)> sink) { trace_ = std::move(sink); }
    const std::function<void(std::string_view)>& trace_sink() const { return trace_; }
    void trace(std::string_view line) const {
        if (trace_) trace_(line);
    }

    // Runs fn, catching a script fault: logs it with the object and the callback, and goes on.
    void guarded(const GameObject* object, std::string_view what, const std::function<void()>& fn);
    // The same for any callable, without wrapping it in a std::function (the frame's hot loops).
    // Returns false when fn threw.
    template <class Fn>
    bool guard(const GameObject* object, std::string_view what, Fn&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            report_fault(object, what, e.what());
        } catch (...) {
            report_fault(object, what, "unknown error");
        }
        return false;
    }
    // Every script fault the engine catches comes here: an error line in the log, and the
    // watcher, when one is set, hears the same line first (the monkey stops at it).
    void report_fault(const GameObject* object, std::string_view what, std::string_view error) const;
    void set_fault_watcher(std::function<void(std::string_view)> watcher) { fault_watcher_ = std::move(watcher); }

    // Changes whenever an object or a component is added to or removed from the world, so that
    // services can keep lists of the components they care about between such changes.
    std::uint64_t structure_version() const { return structure_version_; }

    // --- internal, used by components and sequences ---
    SequenceHandle start_sequence(Component& owner, Sequence sequence);
    void stop_sequence(SequenceHandle handle);
    void stop_sequences_of(const Component& component);
    void stop_sequences_of(const GameObject& object);
    std::size_t running_sequences() const;
    void add_invoke(Component& owner, double delay, double period, std::function<void()> fn);
    void cancel_invokes(const Component& owner);
    void on_activation_changed(GameObject& object, bool was_active_in_hierarchy);
    void on_component_attached(Component& component);
    // A component may have become ready to start (awoken, enabled or activated): the next
    // frame looks for starts to run.
    void mark_starts_due() { starts_due_ = true; }
    // Destroys every object that is not kept (scene replacement, at the end of the frame).
    void clear_scene();
    SequenceState* resuming() const { return resuming_; }

private:
    void run_starts();
    void run_updates();
    void run_sequences();
    void run_invokes();
    void process_destroys();
    void destroy_now(GameObject& object);
    void awaken(GameObject& object);
    void set_enabled_recursive(GameObject& object, bool enable);
    void resume(SequenceState& state);
    void drop_sequence(SequenceState& state);

    struct Invoke {
        Component* owner;
        std::shared_ptr<LifeToken> token;
        double due;
        double period;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> pending_awake_;
    std::vector<std::unique_ptr<SequenceState>> sequences_;
    std::vector<Invoke> invokes_;
    SequenceState* resuming_ = nullptr;
    std::uint64_t next_object_id_ = 1;
    std::uint64_t next_sequence_id_ = 1;
    int build_depth_ = 0;
    bool has_pending_destroy_ = false;
    std::uint64_t structure_version_ = 0;
    bool starts_due_ = false;

    std::uint64_t frame_ = 0;
    double time_ = 0, delta_ = 0, real_time_ = 0, unscaled_delta_ = 0;
    float time_scale_ = 1;
    float volume_ = 1;
    Vec2 screen_size_;

    Input input_;
    Random random_;
    Random guard_random_;
    std::unique_ptr<TweenService> tweens_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<PointerRouter> pointer_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Scenes> scenes_;
    std::unique_ptr<AudioDevice> silent_audio_;
    AudioDevice* audio_ = nullptr;
    std::unique_ptr<Services> default_services_;
    Services* services_ = nullptr;
    std::function<void(std::string_view)> trace_;
    std::function<void(std::string_view)> fault_watcher_;
};

// Shorthands for scripts.
inline World& world() { return World::current(); }
inline Ref<GameObject> find(std::string_view name) { return World::current().find(name); }
inline void destroy(GameObject& o) { World::current().destroy(o); }
inline void destroy(Ref<GameObject> o) { World::current().destroy(std::move(o)); }
template <class T>
void destroy(const Ref<T>& c) {
    if (auto* p = c.try_get()) World::current().destroy(static_cast<Component&>(*p));
}

}  // namespace engine
