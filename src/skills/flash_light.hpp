// The light a strike or a burst throws around it, as bright as the player's flash setting
// allows: intensity as built at full strength, none with flashes off. Sits beside the light.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class PointLight2D;

class FlashLight : public Behaviour {
public:
    PointLight2D* light = nullptr;
    float intensity = 1.f;  // at full strength

    void onFrame() override;
};

}  // namespace lf
