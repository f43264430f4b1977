// The window loop's clock: measures each frame's wall time and, when the scene asks for a
// frame rate the display does not enforce (no vsync, or a lower target), sleeps off the rest
// of the frame so a phone does not burn its battery drawing frames nobody sees.
#pragma once

#include <cstdint>

namespace lf {

class FramePacer {
public:
    FramePacer();
    // Wall seconds since the previous tick (or restart).
    float tick();
    // Starts measuring afresh: a scene build or a stay in the background is no frame time.
    void restart();
    // Sleeps until the next frame is due at fps frames a second; fps <= 0 never waits. A
    // loop that has fallen behind by more than a frame starts a fresh schedule.
    void waitForNext(int fps);

private:
    std::uint64_t last_ = 0;
    std::uint64_t deadline_ = 0;
    double frequency_;
};

}  // namespace lf
