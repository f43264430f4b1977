// The scene's clock: scaled and unscaled frame delta, time scale, fixed physics step.
#pragma once

#include <cstdint>

namespace lf {

class Time {
public:
    // Frame delta after the cap, before and after the time scale.
    float deltaTime() const { return inPhysicsStep_ ? fixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    // Scaled seconds since the scene started (stands still at time scale 0).
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    std::uint64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0.f ? 0.f : s; }

    float fixedDeltaTime = 0.02f;     // one physics step, in scaled seconds
    float maximumDeltaTime = 0.1f;    // a longer frame (a hitch, a debugger) counts as this
    int maxPhysicsStepsPerFrame = 5;  // the backlog beyond this is dropped
    int targetFrameRate = 60;         // asked of the window loop; headless ignores it

    // Driven by the scene.
    void beginFrame(float unscaledDt);
    void setInPhysicsStep(bool v) { inPhysicsStep_ = v; }
    bool takePhysicsStep();  // true while the accumulator holds a step (and the cap allows)

private:
    float deltaTime_ = 0.f;
    float unscaledDelta_ = 0.f;
    float timeScale_ = 1.f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double accumulator_ = 0.0;
    int stepsThisFrame_ = 0;
    std::uint64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace lf
