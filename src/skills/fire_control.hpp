// A fire talisman: flies straight the way it was thrown, homes on the first enemy its seek
// area finds, bursts on touching an enemy into a burn area that lasts three seconds, and
// sets every enemy that enters that area burning until it leaves. Unused, it burns out
// after five seconds of straight flight.
#pragma once

#include "platform/scene/handle.hpp"
#include "skills/skill_object.hpp"

namespace lf {

class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;

class FireControl : public SkillObject {
public:
    Collider2D* box1 = nullptr;  // the paper's solid body, while it flies
    Collider2D* box2 = nullptr;  // the burn area, once it has burst
    Collider2D* box3 = nullptr;  // the seek area, while no target is held
    Animator* anim = nullptr;
    Rigidbody2D* rb = nullptr;
    GameObject* targetObj = nullptr;  // the enemy chased (see target_ for whether it still is)
    bool isTarget = false;
    bool isMove = true;
    bool isBoom = false;
    bool isburn = false;
    float x_direction = 1.f;  // the way of straight flight
    float timer = 0.f;        // lifetime clock

    void onFrame() override;
    void onPhysicsStep() override;
    void onContactEnter(Collider2D& other) override;
    void onSensorEnter(Collider2D& other) override;
    void onSensorExit(Collider2D& other) override;

    void DestroyFire();
    void CheckIstarget();
    void Movement();

protected:
    void Spawned() override;

private:
    // The target is still in play (not destroyed, not back in its pool, active).
    bool TargetLive() const;
    // Puts the fire out: enemies still in the burn area stop burning, then the object goes.
    void BurnOut();

    ObjectRef target_;
};

}  // namespace lf
