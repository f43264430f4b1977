// The closing step of a panel that fades away: an animation event at the end of the fade
// calls CloseObject, which hides fadeObject.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;

class FadeControl : public Behaviour {
public:
    GameObject* fadeObject = nullptr;

    FadeControl();
    void CloseObject();
};

}  // namespace lf
