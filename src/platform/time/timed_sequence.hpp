// A routine that waits scaled seconds or one frame between its steps, written as a
// C++20 coroutine:
//
//     TimedSequence StartAttack() {
//         attacking = true;
//         co_await waitSeconds(0.3f);
//         attacking = false;
//     }
//     ... startSequence(StartAttack());
//
// The body runs at once up to its first wait; the scene resumes it on the frame loop.
#pragma once

#include <cstddef>
#include <exception>
#include <utility>

#include "platform/time/coroutine.hpp"
#include "platform/time/sequence_frames.hpp"

namespace lf {

class TimedSequence {
public:
    struct promise_type {
        float waitSeconds = 0.f;
        bool waitFrame = true;
        std::exception_ptr error;

        TimedSequence get_return_object() {
            return TimedSequence{coro::coroutine_handle<promise_type>::from_promise(*this)};
        }
        coro::suspend_never initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        static void* operator new(std::size_t bytes) { return sequence_frames::allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept {
            sequence_frames::release(frame, bytes);
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    TimedSequence() = default;
    explicit TimedSequence(Handle h) : handle_(h) {}
    TimedSequence(TimedSequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    TimedSequence& operator=(TimedSequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~TimedSequence() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(TimedSequence::Handle h) const noexcept {
        h.promise().waitSeconds = seconds;
        h.promise().waitFrame = false;
    }
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(TimedSequence::Handle h) const noexcept {
        h.promise().waitSeconds = 0.f;
        h.promise().waitFrame = true;
    }
    void await_resume() const noexcept {}
};

// Waits this many seconds of scaled time (at least until the next frame).
inline WaitSeconds waitSeconds(float s) {
    return WaitSeconds{s};
}
// Waits until the next frame.
inline WaitFrame nextFrame() {
    return {};
}

}  // namespace lf
