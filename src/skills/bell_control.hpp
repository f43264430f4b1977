// A soul bell: rings above the player for its lifetime, its sound waves slowing every enemy
// that comes into their reach. The wave animation opens the area for each wave and closes
// it between waves, so every wave reaches the enemies still inside it again.
#pragma once

#include "skills/skill_object.hpp"

namespace lf {

class Animator;
class Collider2D;
class Transform;

class BellControl : public SkillObject {
public:
    Collider2D* coll = nullptr;
    Animator* anim = nullptr;
    Transform* center = nullptr;  // the player's transform
    float timer = 0.f;            // age, seconds

    BellControl();

    void onFrame() override;
    void onSensorEnter(Collider2D& other) override;

    void Movement();
    void DestroyBell();

protected:
    void Spawned() override;
    void Started() override;
};

}  // namespace lf
