#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// Thrown when a script touches an empty or destroyed handle. The engine catches it at the
// callback boundary, logs it with the object and the callback, and ends only that callback.
class DeadReference : public std::runtime_error {
public:
    explicit DeadReference(const std::string& what) : std::runtime_error(what) {}
};

std::string type_name(const std::type_info& info);

// A weak handle to a game object or a component. "Empty, or its holder was destroyed"
// is one test: the handle compares equal to nullptr.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, std::shared_ptr<LifeToken> token) : target_(target), token_(std::move(token)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target_(other.raw()), token_(other.token()) {}

    bool alive() const { return target_ && token_ && token_->alive; }
    explicit operator bool() const { return alive(); }
    friend bool operator==(const Ref& r, std::nullptr_t) { return !r.alive(); }
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.alive() == b.alive() && (!a.alive() || a.target_ == b.target_);
    }

    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    T& get() const {
        if (!alive()) throw DeadReference("dead reference to " + type_name(typeid(T)));
        return *target_;
    }
    // The target or nullptr; never dangling.
    T* try_get() const { return alive() ? target_ : nullptr; }

    // For conversions between handle types; not for scripts.
    T* raw() const { return target_; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

    template <class U>
    Ref<U> as() const {
        if (!alive()) return {};
        U* cast = dynamic_cast<U*>(target_);
        return cast ? Ref<U>(cast, token_) : Ref<U>();
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
