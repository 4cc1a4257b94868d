#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::uint64_t begin_frame = 0;
    std::function<bool()> predicate;
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> owner_token;
    const GameObject* object = nullptr;
    std::string label;
    bool running = false;
    bool failed = false;
    bool stop_requested = false;
    bool finished = false;
};

}  // namespace engine
