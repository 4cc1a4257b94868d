/*
 * Carries out state changes on objects, components and the transform tree, and passes timers,
 * sequences and guarded callbacks on to the World. World positions, angles and scales are worked
 * out up the parent chain on each call, with nothing cached. When set_active or a new parent may
 * change whether an object is active, the old effective state is read first and handed to the
 * world after the change.
 */
#include "engine/object.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/world.h"

namespace engine {

std::string type_name(const std::type_info& info) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    // The name is copied because the demangled buffer comes from malloc and is freed just below.
    // If demangling fails, the raw name is used and free gets a null, which it accepts.
    std::string out = status == 0 && demangled ? demangled : info.name();
    std::free(demangled);
    if (out.rfind("engine::", 0) == 0) out = out.substr(8);
    return out;
}

// --- Component ---

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
const std::string& Component::name() const { return object_->name; }

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Comes before the early return below, so the world is told even when the object is inactive
    // or the component has not awoken yet.
    if (enabled && object_) object_->world().mark_starts_due();
    if (!awoken_ || destroyed() || !object_->active_in_hierarchy()) return;
    World& w = world();
    if (enabled && !enable_called_) {
        // Set before the callback runs, so a callback that switches the component again finds the
        // flag up to date, and on_enable and on_disable stay paired.
        enable_called_ = true;
        w.guarded(object_, "on_enable", [this] { on_enable(); });
    } else if (!enabled && enable_called_) {
        enable_called_ = false;
        w.guarded(object_, "on_disable", [this] { on_disable(); });
    }
}

bool Component::is_active_and_enabled() const {
    return enabled_ && !destroyed() && object_->active_in_hierarchy();
}

// Runs the first operation in the table with this name. True means it was found and handed to the
// guard, not that it succeeded.
bool Component::call_operation(std::string_view op) {
    const Operations* ops = operations();
    if (!ops || destroyed()) return false;
    for (const Operation& o : *ops)
        if (o.name == op) {
            world().guarded(object_, op, [&] { o.call(*this); });
            return true;
        }
    return false;
}

SequenceHandle Component::start_sequence(Sequence sequence) { return world().start_sequence(*this, std::move(sequence)); }
void Component::stop_sequence(SequenceHandle handle) { world().stop_sequence(handle); }
void Component::stop_all_sequences() { world().stop_sequences_of(*this); }

void Component::invoke(double delay, std::function<void()> fn) { world().add_invoke(*this, delay, -1, std::move(fn)); }
void Component::invoke_repeating(double delay, double period, std::function<void()> fn) {
    // invoke passes -1 as its period, so a negative one is raised to 0 here to keep a repeating
    // call distinct from a single one.
    world().add_invoke(*this, delay, period < 0 ? 0 : period, std::move(fn));
}
void Component::cancel_invokes() { world().cancel_invokes(*this); }

// --- Transform ---

GameObject* Transform::find_child(std::string_view path) const {
    const Transform* at = this;
    GameObject* found = nullptr;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        found = nullptr;
        // Takes the first live child with this name and does not go back to try a namesake: with
        // two children "A", the path "A/B" fails if only the second has a "B".
        for (GameObject* c : at->children_)
            if (!c->destroyed() && c->name == part) {
                found = c;
                break;
            }
        if (!found) return nullptr;
        at = &found->transform();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return found;
}

void Transform::set_parent(GameObject* parent, bool keep_world) {
    if (parent == parent_ || parent == &owner_) return;
    // These four values depend on the chain above, so they are read while the old parent is still
    // linked.
    bool was_active = owner_.active_in_hierarchy();
    Vec3 world_pos = position();
    Vec3 world_euler = euler();
    Vec3 world_scale = lossy_scale();
    if (parent_) std::erase(parent_->transform().children_, &owner_);
    parent_ = parent;
    if (parent_) parent_->transform().children_.push_back(&owner_);
    if (keep_world) {
        set_position(world_pos);
        set_euler(world_euler);
        Vec3 ps = parent_ ? parent_->transform().lossy_scale() : Vec3{1, 1, 1};
        // A parent scale of 0 cannot be divided out, so the world scale is then stored as it is.
        // Otherwise a world scale of 2 under a parent of 4 gives a local 0.5.
        auto safe = [](float a, float b) { return b == 0 ? a : a / b; };
        local_scale_ = {safe(world_scale.x, ps.x), safe(world_scale.y, ps.y), safe(world_scale.z, ps.z)};
    }
    owner_.world().on_activation_changed(owner_, was_active);
}

Mat4 Transform::world_matrix() const {
    if (!parent_) return local_matrix();
    return parent_->transform().world_matrix() * local_matrix();
}

Vec3 Transform::position() const {
    if (!parent_) return local_position_;
    // The parent's matrix is enough, because an object's own turn and scale do not move its
    // origin.
    return parent_->transform().world_matrix().transform_point(local_position_);
}

void Transform::set_position(Vec3 p) {
    if (!parent_) {
        local_position_ = p;
        return;
    }
    local_position_ = parent_->transform().world_matrix().inverse_affine().transform_point(p);
}

Vec3 Transform::euler() const {
    if (!parent_) return local_euler_;
    return parent_->transform().euler() + local_euler_;
}

// Undoes the sum in euler(): asking for 90 under a parent at 30 stores 60.
void Transform::set_euler(Vec3 e) { local_euler_ = parent_ ? e - parent_->transform().euler() : e; }

Vec3 Transform::lossy_scale() const {
    if (!parent_) return local_scale_;
    return parent_->transform().lossy_scale() * local_scale_;
}

// --- GameObject ---

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(world) {}

GameObject::~GameObject() {
    // Handles kept past the world's end (a class-wide slot) read as dead, never dangling.
    token_->alive = false;
    components_.clear();
}

bool GameObject::active_in_hierarchy() const {
    const GameObject* o = this;
    while (o) {
        if (!o->active_) return false;
        o = o->transform_.parent();
    }
    return true;
}

void GameObject::set_active(bool active) {
    if (active_ == active || destroyed()) return;
    bool was = active_in_hierarchy();
    active_ = active;
    world_.on_activation_changed(*this, was);
}

bool GameObject::kept() const {
    const GameObject* o = this;
    while (o->transform_.parent()) o = o->transform_.parent();
    // The root's flag decides for the whole tree; a flag on a child is not looked at while it has
    // a parent.
    return o->kept_;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // Taken before the move empties the pointer. It stays valid when the vector grows, since only
    // the owning pointers are moved.
    Component& c = *component;
    components_.push_back(std::move(component));
    world_.on_component_attached(c);
}

bool GameObject::send_message(std::string_view operation) {
    bool any = false;
    // Operations may add components; walk by index over the ones present now.
    std::size_t n = components_.size();
    // The |= still calls the remaining components after one has answered, and the second test ends
    // the walk if the list has shrunk.
    for (std::size_t i = 0; i < n && i < components_.size(); ++i) any |= components_[i]->call_operation(operation);
    return any;
}

bool send_message(GameObject& object, std::string_view operation) { return object.send_message(operation); }

}  // namespace engine
