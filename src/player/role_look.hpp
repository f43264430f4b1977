// How a role looks as it plays: picks the sprite frame from the animator's state and the
// body's motion (idle breathing, a four-frame walk, the two-frame swing), and fades and
// shrinks the figure while it dies.
#pragma once

#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

class Animator;
class Rigidbody2D;
class SpriteRenderer;

class RoleLook : public Behaviour {
public:
    std::string spritePrefix;  // e.g. "role.zhengyi."
    Animator* anim = nullptr;
    Rigidbody2D* body = nullptr;
    SpriteRenderer* sprite = nullptr;

    void onFirstFrame() override;
    void onFrame() override;

private:
    void show(int frame);
    float clock_ = 0.f;
    float deathClock_ = 0.f;
    int shown_ = -1;
    std::string name_;  // reused to build frame names without allocating each frame
};

}  // namespace lf
