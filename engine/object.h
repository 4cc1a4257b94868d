#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {

class World;
class GameObject;
class Component;

// A named operation a component offers to messages and animation events.
struct Operation {
    std::string_view name;
    std::function<void(Component&)> call;
};
using Operations = std::vector<Operation>;

// Builds a component's operation table from member functions:
//   static const Operations ops = operations_of<Foo>({{"VideoWatches", &Foo::VideoWatches}});
template <class T>
Operations operations_of(std::initializer_list<std::pair<std::string_view, void (T::*)()>> list) {
    Operations ops;
    for (const auto& entry : list) {
        auto fn = entry.second;
        ops.push_back({entry.first, [fn](Component& c) { (static_cast<T&>(c).*fn)(); }});
    }
    return ops;
}

class Component {
public:
    // Handles that outlive the component (a class-wide slot, a world torn down) read as dead.
    virtual ~Component() { token_->alive = false; }

    GameObject& game_object() const { return *object_; }
    class Transform& transform() const;
    World& world() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool is_active_and_enabled() const;
    bool destroyed() const { return !token_->alive || pending_destroy_; }

    // Lifecycle, called by the engine in build order.
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}

    // Trigger contacts (3D, and the 2D twins); `other` is the touching object.
    virtual void on_trigger_enter(GameObject&) {}
    virtual void on_trigger_exit(GameObject&) {}
    virtual void on_trigger_enter_2d(GameObject&) {}
    virtual void on_trigger_exit_2d(GameObject&) {}

    // The pointer pressed on this object's collider or UI rect, held (every frame) and released.
    virtual void on_pointer_down() {}
    virtual void on_pointer_drag() {}
    virtual void on_pointer_up() {}
    // A UI object whose component answers true here takes a press that lands on its rect (or on a
    // child's rect below it); a press on UI that nobody takes is swallowed by the UI.
    virtual bool handles_pointer() const { return false; }

    // Operations reachable by name (send_message, animation events).
    virtual const Operations* operations() const { return nullptr; }
    // The handles the scene wires into this component (engine/fields.h).
    virtual void fields(FieldList&) const {}
    bool call_operation(std::string_view name);

    // Timed sequences live on this component's object: deactivating or destroying the object
    // stops them; disabling the component does not.
    SequenceHandle start_sequence(Sequence sequence);
    void stop_sequence(SequenceHandle handle);
    void stop_all_sequences();

    // Timed invocations in game time; they survive deactivation and die with the component.
    void invoke(double delay, std::function<void()> fn);
    void invoke_repeating(double delay, double period, std::function<void()> fn);
    void cancel_invokes();

    // Another component on the same object.
    template <class T>
    Ref<T> component() const;

    template <class T>
    Ref<T> ref() {
        T* t = dynamic_cast<T*>(this);
        return t ? Ref<T>(t, token_) : Ref<T>();
    }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enable_called_ = false;  // on_enable delivered and not yet matched by on_disable
    bool pending_destroy_ = false;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    std::size_t child_count() const { return children_.size(); }
    // Finds a direct child by name, or a path "A/B" below this object.
    GameObject* find_child(std::string_view path) const;
    void set_parent(GameObject* parent, bool keep_world = true);

    Vec3 local_position() const { return local_position_; }
    Vec3 local_euler() const { return local_euler_; }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_position(Vec3 p) { local_position_ = p; }
    // Euler angles in degrees, kept as three floats and never wrapped.
    void set_local_euler(Vec3 e) { local_euler_ = e; }
    void set_local_scale(Vec3 s) { local_scale_ = s; }

    Mat4 local_matrix() const { return Mat4::trs(local_position_, local_euler_, local_scale_); }
    Mat4 world_matrix() const;
    Vec3 position() const;
    void set_position(Vec3 p);
    // World euler: the sum of the chain's angles (exact for the game's turns about z).
    Vec3 euler() const;
    void set_euler(Vec3 e);
    Vec3 lossy_scale() const;
    void translate(Vec3 d) { set_position(position() + d); }

private:
    friend class World;
    GameObject& owner_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 local_position_{};
    Vec3 local_euler_{};
    Vec3 local_scale_{1, 1, 1};
};

class GameObject {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& world() const { return world_; }
    std::uint64_t id() const { return id_; }
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    void set_active(bool active);
    bool destroyed() const { return !token_->alive || pending_destroy_; }
    bool kept() const;

    template <class T, class... Args>
    Ref<T> add_component(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return Ref<T>(raw, raw->token());
    }

    // The first live component of type T, or an empty handle.
    template <class T>
    Ref<T> component() const {
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return Ref<T>(t, c->token());
        return {};
    }
    template <class T>
    std::vector<Ref<T>> components() const {
        std::vector<Ref<T>> out;
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.emplace_back(t, c->token());
        return out;
    }
    // Depth-first over this object and its descendants.
    template <class T>
    Ref<T> component_in_children(bool include_inactive = false) const;
    template <class T>
    std::vector<Ref<T>> components_in_children(bool include_inactive = false) const;

    const std::vector<std::unique_ptr<Component>>& all_components() const { return components_; }

    Ref<GameObject> ref() { return Ref<GameObject>(this, token_); }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

    // Sends a named operation to every component of this object that has it.
    bool send_message(std::string_view operation);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    void attach(std::unique_ptr<Component> component);

    World& world_;
    std::uint64_t id_ = 0;
    Transform transform_{*this};
    bool active_ = true;
    bool pending_destroy_ = false;
    bool kept_ = false;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
Ref<T> Component::component() const {
    return object_->component<T>();
}

template <class T>
Ref<T> GameObject::component_in_children(bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy()) return {};
    if (auto r = component<T>()) return r;
    for (GameObject* child : transform_.children())
        if (auto r = child->component_in_children<T>(include_inactive)) return r;
    return {};
}

template <class T>
std::vector<Ref<T>> GameObject::components_in_children(bool include_inactive) const {
    std::vector<Ref<T>> out;
    if (!include_inactive && !active_in_hierarchy()) return out;
    for (auto& r : components<T>()) out.push_back(r);
    for (GameObject* child : transform_.children())
        for (auto& r : child->components_in_children<T>(include_inactive)) out.push_back(r);
    return out;
}

// Sends a named operation to every component of the object; false when none has it.
bool send_message(GameObject& object, std::string_view operation);

// Shows or hides a wired object. An empty or destroyed handle is a wiring fault like any other:
// it throws, and the engine logs it with the object whose callback ran. (A look-up by name that
// may find nothing tests its result instead.)
inline void set_active(const Ref<GameObject>& object, bool active) { object->set_active(active); }

}  // namespace engine
