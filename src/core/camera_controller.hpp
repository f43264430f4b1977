// The run's camera rig: at its first frame it follows the live player (made by the role point
// at creation).
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class Camera2D;

class CameraController : public Behaviour {
public:
    Camera2D* cv = nullptr;
    void onFirstFrame() override;
};

}  // namespace lf
