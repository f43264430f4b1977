// A button that plays an animation once: pressing it (Anim01) sets the state machine's bool
// anim01 and hides the button; an event at the animation's end (OpenBtn) shows it again.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class Animator;
class GameObject;

class VideoCtrl : public Behaviour {
public:
    Animator* anim = nullptr;
    GameObject* btn1 = nullptr;

    VideoCtrl();
    void onFirstFrame() override;
    void Anim01();
    void OpenBtn();
};

}  // namespace lf
