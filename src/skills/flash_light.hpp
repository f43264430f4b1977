// The light a strike or a burst throws around it, as bright as the player's flash setting
// allows: intensity as built at full strength, none with flashes off. With an animator and
// a state named, only that state is the flash (a token glows as built while it waits and
// flashes as it strikes). Sits beside the light.
#pragma once

#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

class Animator;
class PointLight2D;

class FlashLight : public Behaviour {
public:
    PointLight2D* light = nullptr;
    float intensity = 1.f;  // at full strength
    Animator* anim = nullptr;
    std::string flashState;  // with anim: the state that flashes

    void onFrame() override;
};

}  // namespace lf
