// The window loop's clock: measures each frame's wall time and, when the scene asks for a
// frame rate the display does not enforce (no vsync, or a lower target such as the player's
// battery-saving cap), sleeps off the rest of the frame so a phone does not burn its battery
// drawing frames nobody sees. The rate is read at every frame, so a new one holds at once.
#pragma once

#include <cstdint>
#include <functional>

namespace lf {

class FramePacer {
public:
    // Where the time comes from: SDL's performance counter and SDL_Delay by default.
    struct Clock {
        std::function<std::uint64_t()> now;  // counter ticks
        double frequency = 1.0;              // ticks a second
        std::function<void(std::uint32_t)> sleepMs;
    };

    FramePacer();
    explicit FramePacer(Clock clock);
    // Wall seconds since the previous tick (or restart).
    float tick();
    // Starts measuring afresh: a scene build or a stay in the background is no frame time.
    void restart();
    // Sleeps until the next frame is due at fps frames a second; fps <= 0 never waits. A
    // loop that has fallen behind by more than a frame starts a fresh schedule.
    void waitForNext(int fps);

private:
    Clock clock_;
    std::uint64_t last_ = 0;
    std::uint64_t deadline_ = 0;
};

}  // namespace lf
