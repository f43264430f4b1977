// The light the player carries: opened at night and closed by day, following the run
// manager's phase (sceneTimeClock) through its state machine, which fades the light in and out.
#pragma once

#include <memory>

#include "platform/scene/behaviour.hpp"

namespace lf {

class Animator;
class GameObject;
class PointLight2D;
struct AnimatorController;

class PlayerLight : public Behaviour {
public:
    Animator* anim = nullptr;
    // The light itself (on this object when left null).
    PointLight2D* light = nullptr;
    // Strength of the open light (PointLight2D::intensity).
    float openIntensity = 1.f;

    void onFirstFrame() override;
    void onFrame() override;

    // States closed, opening (fadeSeconds), open, closing (fadeSeconds), driven by the bools
    // playerLight_open and playerLight_close.
    static std::shared_ptr<const AnimatorController> lightController(float fadeSeconds);
    // Gives o its state machine and a PlayerLight, and a point light of this radius unless
    // it has one already (the player's template calls it on its light object).
    static PlayerLight& addTo(GameObject& o, float radius, float fadeSeconds);

private:
    // 0 closed .. 1 open, from the state machine.
    float openness() const;
};

}  // namespace lf
