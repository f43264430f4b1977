// A jade pendant: circles the player at the orbit radius, striking every enemy it passes
// into, and fades away after its orbiting time. The fade-out animation ends it (Destroy).
#pragma once

#include "skills/skill_object.hpp"

namespace lf {

class Animator;
class Collider2D;
class Transform;

class JadeControl : public SkillObject {
public:
    Transform* center = nullptr;  // the player's transform
    Collider2D* box = nullptr;
    Animator* anim = nullptr;
    float progress = 0.f;  // angle on the orbit, radians
    float timer = 0.f;     // age, seconds

    JadeControl();

    void onFrame() override;
    void onSensorEnter(Collider2D& other) override;

    void Movement();
    void Jadeing();
    // Called by the fade-out animation at its end.
    void Destroy();

protected:
    void Spawned() override;
    void Started() override;
};

}  // namespace lf
