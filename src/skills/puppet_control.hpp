// A wooden puppet: a lasting companion that stands beside the player, walks to the first
// enemy its search area finds and strikes it whenever a strike is ready, and turns back to
// the player when that enemy dies. Puppets are never removed.
#pragma once

#include "platform/scene/handle.hpp"
#include "skills/skill_object.hpp"

namespace lf {

class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;

class PuppetControl : public SkillObject {
public:
    Animator* anim = nullptr;
    GameObject* target = nullptr;    // the player, or the enemy chosen
    Collider2D* checkBox = nullptr;  // the search area; off while an enemy is chosen
    Rigidbody2D* rb = nullptr;
    float attackPower = 0.f;   // one strike, refreshed every frame
    float speed = 0.f;         // units per second, refreshed every frame
    float attackTimer = 0.f;   // since the last strike became ready
    float attackTiming = 0.f;  // base pause between strikes, refreshed every frame
    bool isMove = true;
    bool isEnemy = false;
    bool isAttack = false;
    bool isAttacking = false;
    // The strike's hitting area (opened by the strike animation) and the area in which the
    // puppet stands beside the player (it meets the player's body only).
    Collider2D* hitArea = nullptr;
    Collider2D* followArea = nullptr;

    PuppetControl();

    void onFrame() override;
    void onPhysicsStep() override;
    void onSensorEnter(Collider2D& other) override;
    void onSensorExit(Collider2D& other) override;
    void onContactStay(Collider2D& other) override;

    void CheckTarget();
    void AttackTiming();
    void Movement();
    // Called by the strike animation at its end.
    void AttackEnd();

protected:
    void Started() override;

private:
    void Refresh();
    void SetTarget(GameObject* o);
    bool TargetLive() const;

    ObjectRef targetRef_;
};

}  // namespace lf
