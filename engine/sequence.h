#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace engine {

struct SequenceState;

// A timed sequence: a coroutine that runs on a component's object and waits between its
// steps. Start one with Component::start_sequence, or co_await it from another sequence.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceState* root = nullptr;
        std::coroutine_handle<> continuation;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
#ifdef __EMSCRIPTEN__
            // The browser build cannot hand over as a tail call (not every browser has
            // WebAssembly's tail calls), so it resumes the next one from here.
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept { next(h).resume(); }
#else
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept { return next(h); }
#endif
            void await_resume() noexcept {}
            // Who runs once this one has ended (a do-nothing handle: the scheduler goes on).
            static std::coroutine_handle<> next(std::coroutine_handle<promise_type> h) noexcept;
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Awaiting a sequence runs it inside the awaiting one, at once; the scheduler hands control
    // from one to the other, so however long the chain, the stack does not grow.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
#ifdef __EMSCRIPTEN__
    void await_suspend(Handle parent) noexcept { hand_over(parent).resume(); }
#else
    std::coroutine_handle<> await_suspend(Handle parent) noexcept { return hand_over(parent); }
#endif
    // Starts this one inside `parent`; returns who runs now (a do-nothing handle: the scheduler).
    std::coroutine_handle<> hand_over(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

// Identifies a started sequence, to stop it. A finished sequence's handle stops nothing.
struct SequenceHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

enum class WaitKind { None, GameTime, RealTime, Frame, Until };

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

// Resumes on the first frame at which at least `seconds` of game time have passed.
WaitAwaiter wait(double seconds);
// The same in real time, which ignores the time scale.
WaitAwaiter wait_realtime(double seconds);
// Resumes on the next frame.
WaitAwaiter next_frame();
// Resumes on the first later frame at which the predicate holds.
WaitAwaiter wait_until(std::function<bool()> predicate);

}  // namespace engine
