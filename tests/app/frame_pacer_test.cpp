// The window loop's pacing on a clock of our own: each frame lasts the period of the rate
// asked for at that frame, so a lower cap holds from the next frame on.
#include "platform/app/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace lf {
namespace {

// Microsecond ticks; sleeping moves the clock on by exactly the time asked for.
struct FakeClock {
    std::uint64_t now = 1'000'000;
    FramePacer::Clock clock() {
        return {[this] { return now; }, 1e6, [this](std::uint32_t ms) { now += ms * 1000ull; }};
    }
};

TEST(FramePacer, EachFrameLastsThePeriodOfTheRateAskedAtThatFrame) {
    FakeClock t;
    FramePacer pacer(t.clock());
    struct Step {
        int fps;
        double periodMs;  // 0: no wait at all
    };
    // 120 as the game asks, then the battery saver's 30, then back; 0 is unpaced.
    const Step steps[] = {{120, 8.33}, {120, 8.33}, {30, 33.33}, {30, 33.33},
                          {60, 16.67}, {120, 8.33}, {0, 0.0}};
    for (const Step& s : steps) {
        std::uint64_t before = t.now;
        pacer.waitForNext(s.fps);
        double waited = double(t.now - before) / 1000.0;
        // Arriving up to a millisecond early is the pacer's allowance for SDL_Delay.
        EXPECT_NEAR(waited, s.periodMs, 1.0) << s.fps << " fps";
    }
}

TEST(FramePacer, AFrameThatRanLongIsNotMadeUpWithShortOnes) {
    FakeClock t;
    FramePacer pacer(t.clock());
    pacer.waitForNext(30);
    t.now += 200'000;  // a slow frame of 0.2 s
    std::uint64_t before = t.now;
    pacer.waitForNext(30);  // a fresh schedule: one period, no rush
    EXPECT_NEAR(double(t.now - before) / 1000.0, 33.33, 1.0);
}

}  // namespace
}  // namespace lf
