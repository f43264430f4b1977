// A thunder bolt: rides with the player until an enemy comes into its search area, then
// jumps onto that enemy and strikes every enemy around it once. Its end starts the thunder
// token's cool-down.
#pragma once

#include "platform/scene/handle.hpp"
#include "skills/skill_object.hpp"

namespace lf {

class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;

class LightningControl : public SkillObject {
public:
    Rigidbody2D* rb = nullptr;
    Animator* anim = nullptr;
    GameObject* targetObj = nullptr;  // the player, followed until the strike
    GameObject* checkBox = nullptr;   // the child carrying the search area
    bool isAttack = false;            // the strike hurts (set by the strike animation)
    bool isMove = true;               // still riding with the player
    // The struck area, opened by the strike animation once the bolt has landed.
    Collider2D* strikeArea = nullptr;

    LightningControl();

    void onPhysicsStep() override;
    void onSensorEnter(Collider2D& other) override;

    void Movement();
    // Called by the strike animation as the bolt lands, and at its end.
    void Attack();
    void DestroyLightning();

    // The damage of a strike on this enemy at the current thunder level (marks the enemy
    // first at level 4 and above).
    static float StrikeDamage(Enemy& e);

protected:
    void Spawned() override;
    void Started() override;

private:
    ObjectRef targetRef_;
};

}  // namespace lf
