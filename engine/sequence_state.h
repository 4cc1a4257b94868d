#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {

class Component;
class GameObject;

// The scheduler's record of one started sequence (the root of a chain of awaited ones).
struct SequenceState {
    std::uint64_t id = 0;
    Sequence::Handle top;
    std::coroutine_handle<> leaf;  // the innermost frame, resumed when the wait is over
    // A frame to run at once: an awaited sequence that begins, or the caller of one that ended.
    // The scheduler runs it in a loop, so a long chain of awaits never deepens the stack.
    std::coroutine_handle<> next;
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::uint64_t begin_frame = 0;
    std::function<bool()> predicate;
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> owner_token;
    const GameObject* object = nullptr;
    const std::type_info* owner_type = nullptr;
    bool running = false;
    bool failed = false;
    bool stop_requested = false;
    bool finished = false;
};

}  // namespace engine
