#include "engine/sequence.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/sequence_state.h"
#include "engine/world.h"

namespace engine {

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::next(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (!p.continuation) return std::noop_coroutine();
    if (!p.root) return p.continuation;
    // A failed or stopped chain does not go back to its caller: the scheduler ends it whole.
    if (p.root->failed || p.root->stop_requested) return std::noop_coroutine();
    // Back to the caller through the scheduler's loop.
    p.root->next = p.continuation;
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    std::string what = "unknown error";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    // A sequence that throws is a script fault like any other: the world hears it.
    if (root) {
        root->failed = true;
        std::string owner = root->owner_type ? type_name(*root->owner_type) : std::string();
        if (root->object)
            root->object->world().report_fault(root->object, owner, "sequence ended: " + what);
        else
            log_error("(no object) " + owner + ": sequence ended: " + what);
    } else if (World::has_current()) {
        World::current().report_fault(nullptr, "", "sequence ended: " + what);
    } else {
        log_error("sequence ended: " + what);
    }
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::hand_over(Handle parent) noexcept {
    SequenceState* root = parent.promise().root;
    handle_.promise().root = root;
    handle_.promise().continuation = parent;
    if (!root) return handle_;
    // The scheduler starts it at once, from its loop (see World::resume).
    root->next = handle_;
    return std::noop_coroutine();
}

void WaitAwaiter::await_suspend(Sequence::Handle h) {
    SequenceState* root = h.promise().root;
    if (!root) return;
    World& w = World::current();
    root->leaf = h;
    root->kind = kind;
    root->begin_frame = w.frame();
    root->predicate = std::move(predicate);
    if (kind == WaitKind::GameTime) root->until = w.time() + seconds;
    if (kind == WaitKind::RealTime) root->until = w.real_time() + seconds;
}

WaitAwaiter wait(double seconds) { return {WaitKind::GameTime, seconds, {}}; }
WaitAwaiter wait_realtime(double seconds) { return {WaitKind::RealTime, seconds, {}}; }
WaitAwaiter next_frame() { return {WaitKind::Frame, 0, {}}; }
WaitAwaiter wait_until(std::function<bool()> predicate) { return {WaitKind::Until, 0, std::move(predicate)}; }

}  // namespace engine
