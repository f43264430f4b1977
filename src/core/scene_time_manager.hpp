// The sky of the run: its state machine holds whether it is day (sun_up) and plays the
// sunset and sunrise, and the darkness laid over the world follows it.
#pragma once

#include <memory>

#include "platform/scene/behaviour.hpp"

namespace lf {

class Animator;
class NightOverlay;
struct AnimatorController;

class SceneTimeManager : public Behaviour {
public:
    Animator* anim = nullptr;
    // The world's darkness (on this object when left null).
    NightOverlay* overlay = nullptr;
    // Overlay alpha of a full night: how much of the world the darkness hides outside lights.
    float nightDarkness = 0.8f;

    void onFirstFrame() override;
    void onFrame() override;

    // Flips day and night: sun_up to its negation, sun_down to its old value.
    void TimeSwitch();
    // True while it is day (sun_up), also before the first frame.
    bool SunUp() const;
    // 0 in daylight, 1 in full night, in between during a sunset or sunrise.
    float Darkness() const;

    // The sky's states: day, sunset (fadeSeconds long), night, sunrise (fadeSeconds long);
    // the bools sun_up (default true) and sun_down choose between them.
    static std::shared_ptr<const AnimatorController> skyController(float fadeSeconds);

private:
    Animator* animator() const;
};

}  // namespace lf
