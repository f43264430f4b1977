#include "platform/app/frame_pacer.hpp"

#include <SDL.h>

#include <algorithm>

namespace lf {

FramePacer::FramePacer()
    : FramePacer(Clock{[] { return std::uint64_t(SDL_GetPerformanceCounter()); },
                       double(SDL_GetPerformanceFrequency()),
                       [](std::uint32_t ms) { SDL_Delay(ms); }}) {}

FramePacer::FramePacer(Clock clock) : clock_(std::move(clock)) {
    restart();
}

float FramePacer::tick() {
    std::uint64_t now = clock_.now();
    float dt = float(double(now - last_) / clock_.frequency);
    last_ = now;
    return dt;
}

void FramePacer::restart() {
    last_ = clock_.now();
    deadline_ = 0;
}

void FramePacer::waitForNext(int fps) {
    if (fps <= 0) return;
    auto period = std::uint64_t(clock_.frequency / fps);
    std::uint64_t now = clock_.now();
    if (deadline_ == 0 || now > deadline_ + period) deadline_ = now;
    deadline_ += period;
    // SDL_Delay sleeps in whole milliseconds and may oversleep a little: sleep a millisecond
    // short of the deadline and accept arriving up to half a millisecond early.
    for (;;) {
        now = clock_.now();
        if (now >= deadline_) break;
        double ms = double(deadline_ - now) * 1000.0 / clock_.frequency;
        if (ms < 0.5) break;
        clock_.sleepMs(std::uint32_t(std::max(1.0, ms - 1.0)));
    }
}

}  // namespace lf
