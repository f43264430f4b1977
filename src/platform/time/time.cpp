/*
 * Advances both clocks once a frame, then hands out fixed steps from the accumulated scaled time
 * until takePhysicsStep returns false.
 */
#include "platform/time/time.hpp"

#include <algorithm>

namespace lf {

void Time::beginFrame(float unscaledDt) {
    unscaledDelta_ = std::clamp(unscaledDt, 0.f, maximumDeltaTime);
    deltaTime_ = unscaledDelta_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDelta_;
    accumulator_ += deltaTime_;
    stepsThisFrame_ = 0;
    ++frameCount_;
}

bool Time::takePhysicsStep() {
    // The small tolerance keeps rounding from delaying a step that is due.
    if (fixedDeltaTime <= 0.f || accumulator_ + 1e-9 < fixedDeltaTime) return false;
    if (stepsThisFrame_ >= maxPhysicsStepsPerFrame) {
        accumulator_ = 0.0;  // drop the backlog rather than spiral
        return false;
    }
    accumulator_ -= fixedDeltaTime;
    ++stepsThisFrame_;
    return true;
}

}  // namespace lf
