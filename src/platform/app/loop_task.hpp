// The window loop as a coroutine that yields at the end of every frame (co_await
// frameEnd()). On a desktop it never suspends: the loop keeps its thread and paces itself.
// In a browser nothing may block the page's thread, so the loop suspends there, and the
// page's frame callback resumes it once a frame (runLoopTask). A loop that awaits another
// (co_await child) carries on when the child returns.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "platform/time/coroutine.hpp"

namespace lf {

// True where the loop must hand every frame back to the system that calls it.
#if defined(__EMSCRIPTEN__)
inline constexpr bool kFrameCallback = true;
#else
inline constexpr bool kFrameCallback = false;
#endif

class LoopTask {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;
    struct promise_type {
        int status = 0;
        std::exception_ptr error;
        Handle parent;  // the loop awaiting this one, resumed when it returns

        LoopTask get_return_object() { return LoopTask{Handle::from_promise(*this)}; }
        coro::suspend_never initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_value(int s) { status = s; }
        void unhandled_exception() { error = std::current_exception(); }
    };

    LoopTask() = default;
    LoopTask(LoopTask&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    LoopTask& operator=(LoopTask&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~LoopTask() {
        if (handle_) handle_.destroy();
    }

    bool done() const { return !handle_ || handle_.done(); }
    // The status it returned; rethrows what escaped it. Only once done().
    int status() const;

    // co_await child: the child's status once it has returned.
    bool await_ready() const noexcept { return done(); }
    void await_suspend(Handle parent) noexcept { handle_.promise().parent = parent; }
    int await_resume() const { return status(); }

private:
    explicit LoopTask(Handle h) : handle_(h) {}
    Handle handle_;
};

// Awaited at the end of every frame: suspends only where kFrameCallback.
struct FrameEnd {
    bool await_ready() const noexcept { return !kFrameCallback; }
    void await_suspend(LoopTask::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline FrameEnd frameEnd() {
    return {};
}

// While it lives, where kFrameCallback: told at once when the page is hidden (true) and shown
// again (false). The page's frames stop while it is hidden, so the loop itself would hear of
// it only on coming back, and the tab may be closed before that. Elsewhere it does nothing.
class PageVisibility {
public:
    explicit PageVisibility(std::function<void(bool hidden)> changed);
    ~PageVisibility();
    PageVisibility(const PageVisibility&) = delete;
    PageVisibility& operator=(const PageVisibility&) = delete;

private:
    std::function<void(bool)> changed_;
};

// Runs the loop to its end and returns its status. Where kFrameCallback and the loop has
// suspended, the page's frame callback takes it over and this never returns: the page lives
// on after main, and the loop's status is logged when it ends.
int runLoopTask(LoopTask task);

}  // namespace lf
