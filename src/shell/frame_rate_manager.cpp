/*
 * Holds one frame rate for all scenes and copies it into the current scene's time settings.
 */
#include "shell/frame_rate_manager.hpp"

#include "content/values/shell_values.hpp"
#include "platform/time/time.hpp"

namespace lf {

int FrameRateManager::targetFrameRate = shell_values::kTargetFrameRate;

void FrameRateManager::onCreate() {
    claimInstance();
    time().targetFrameRate = targetFrameRate;
}

void FrameRateManager::SetFrameRate(int frameRate) {
    targetFrameRate = frameRate;
    // Without a live manager only the static value changes, and the next manager created applies
    // it.
    if (instance) instance->time().targetFrameRate = frameRate;
}

}  // namespace lf
