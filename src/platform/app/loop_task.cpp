#include "platform/app/loop_task.hpp"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include <cstdio>

namespace lf {

namespace {
// The innermost loop suspended at its frame's end: the next frame resumes it.
LoopTask::Handle waiting;
}  // namespace

int LoopTask::status() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return handle_ ? handle_.promise().status : 1;
}

void FrameEnd::await_suspend(LoopTask::Handle h) const noexcept {
    waiting = h;
}

#if defined(__EMSCRIPTEN__)
namespace {

// One frame: resume the loop that waits, and every loop above it that its return wakes.
void browserFrame(void* top) {
    LoopTask& task = *static_cast<LoopTask*>(top);
    LoopTask::Handle h = std::exchange(waiting, {});
    if (h) h.resume();
    while (h && h.done() && !waiting) {
        h = h.promise().parent;
        if (h) h.resume();
    }
    if (!task.done()) return;
    emscripten_cancel_main_loop();
    int status = 1;
    try {
        status = task.status();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "app: the loop ended on an exception: %s\n", e.what());
    }
    std::fprintf(stderr, "app: the game ended (status %d)\n", status);
    delete &task;
}

}  // namespace
#endif

#if defined(__EMSCRIPTEN__)
namespace {
EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    auto& changed = *static_cast<std::function<void(bool)>*>(self);
    if (changed) changed(e->hidden != 0);
    return EM_FALSE;
}
}  // namespace

PageVisibility::PageVisibility(std::function<void(bool hidden)> changed)
    : changed_(std::move(changed)) {
    emscripten_set_visibilitychange_callback(&changed_, EM_FALSE, visibilityChanged);
}

PageVisibility::~PageVisibility() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
}
#else
PageVisibility::PageVisibility(std::function<void(bool hidden)>) {}
PageVisibility::~PageVisibility() = default;
#endif

int runLoopTask(LoopTask task) {
#if defined(__EMSCRIPTEN__)
    if (!task.done()) {
        // The browser calls it at its own frame rate; 1: main goes no further.
        emscripten_set_main_loop_arg(browserFrame, new LoopTask(std::move(task)), 0, 1);
        return 0;
    }
#endif
    return task.status();
}

}  // namespace lf
