#include "platform/app/frame_pacer.hpp"

#include <SDL.h>

#include <algorithm>

namespace lf {

FramePacer::FramePacer() : frequency_(double(SDL_GetPerformanceFrequency())) {
    restart();
}

float FramePacer::tick() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    float dt = float(double(now - last_) / frequency_);
    last_ = now;
    return dt;
}

void FramePacer::restart() {
    last_ = SDL_GetPerformanceCounter();
    deadline_ = 0;
}

void FramePacer::waitForNext(int fps) {
    if (fps <= 0) return;
    auto period = std::uint64_t(frequency_ / fps);
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (deadline_ == 0 || now > deadline_ + period) deadline_ = now;
    deadline_ += period;
    // SDL_Delay sleeps in whole milliseconds and may oversleep a little: sleep a millisecond
    // short of the deadline and accept arriving up to half a millisecond early.
    for (;;) {
        now = SDL_GetPerformanceCounter();
        if (now >= deadline_) break;
        double ms = double(deadline_ - now) * 1000.0 / frequency_;
        if (ms < 0.5) break;
        SDL_Delay(Uint32(std::max(1.0, ms - 1.0)));
    }
}

}  // namespace lf
