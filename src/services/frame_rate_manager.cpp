#include "services/frame_rate_manager.hpp"

#include <algorithm>

#include "content/values/shell_values.hpp"
#include "platform/time/time.hpp"
#include "services/comfort_control.hpp"

namespace lf {

int FrameRateManager::targetFrameRate = shell_values::kTargetFrameRate;

void FrameRateManager::onCreate() {
    claimInstance();
    // The scene's comfort settings may have been read first; otherwise they bring the cap
    // when they are.
    if (ComfortControl* c = ComfortControl::instance) cap_ = c->settings().frameRate();
    applyRate();
}

void FrameRateManager::SetFrameRate(int frameRate) {
    targetFrameRate = frameRate;
    if (instance) instance->applyRate();
}

void FrameRateManager::SetFrameCap(int cap) {
    cap_ = cap;
    applyRate();
}

// The cap only ever lowers the rate asked for (an unpaced target of 0 included).
void FrameRateManager::applyRate() {
    int rate = targetFrameRate;
    if (cap_ > 0) rate = rate > 0 ? std::min(rate, cap_) : cap_;
    time().targetFrameRate = rate;
}

}  // namespace lf
