// The player stat record and the base of the four roles: the damage entry PlayerHurt with its
// blink and contact invulnerability, the experience and level rules, the death check and the
// knock-back on enemy contact. Roles, skills, enemies, pickups and panels read and change the
// fields directly; the live player is Globalmanager::player.
#pragma once

#include "platform/scene/behaviour.hpp"
#include "platform/scene/math.hpp"
#include "player/scenery_slide.hpp"

namespace lf {

class Collider2D;
class Animator;
class Rigidbody2D;
class SpriteRenderer;
class GameObject;
class FloatingJoystick;
struct Template;

class PlayerController : public Behaviour {
public:
    Collider2D* coll = nullptr;
    Animator* anim = nullptr;
    Rigidbody2D* rb = nullptr;
    GameObject* playerLight = nullptr;
    GameObject* playerDangerCheck = nullptr;
    int level = 1;
    float currentExp = 0.f;
    float maxExp = 100.f;
    float upExp = 1.f;
    float currentHealth = 0.f;
    float maxHealth = 0.f;
    float attackPower = 0.f;
    float defend = 0.f;
    float speed = 0.f;
    float lifeRecover = 0.f;
    float addExp = 0.f;
    float magicPower = 0.f;
    float suckBlood = 0.f;
    float attackDefend = 0.f;
    float petAttackSpeed = 1.f;
    int x_direction = 1;
    float x_move = 0.f;
    float y_move = 0.f;
    bool isHurt = false;
    bool noHurt = false;
    int flashes = 3;
    float duration = 1.f;
    float noHurtTime = 0.f;
    float isHurtTime = 0.f;
    SpriteRenderer* sr = nullptr;
    bool attackBtn = false;
    bool isAttack = true;
    bool attacking = false;
    float afterAttackTime = 1.f;
    float attackSpeed = 1.f;
    float attackRange = 1.f;
    bool startAttackTime = false;
    const Template* damageNum = nullptr;
    bool skillBtn = false;
    float noSkillTime = 5.f;
    bool startSkillTime = false;
    float skillingTime = 1.f;
    bool isPassiveSkill = false;
    float attackBuff = 0.f;
    float speedBuff = 0.f;
    float attackSpeedBuff = 0.f;
    float defendBuff = 0.f;
    FloatingJoystick* joystick = nullptr;
    // Seconds the role's attack sequence adds to the cool-down: one attack takes
    // afterAttackTime / (1 + attackSpeedBuff) + attackTail from press to readiness.
    float attackTail = 0.4f;

    // What the role's active skill lends the stat record while it lasts (nothing outside it):
    // a kept run keeps the stats the role has without it.
    struct SkillLoan {
        float attackRange = 0.f;
        float petAttackSpeed = 0.f;
    };
    virtual SkillLoan ActiveSkillLoan() const { return {}; }
    // A continued run has put the level and stats back: the role adds what its levels earned
    // on the way that is not a stat (role 3's small ghosts).
    virtual void RunContinued() {}

    // What is each role's own in the frame they all share (RoleFrame): its swing, its active
    // skill (role 1's dash), the step every fifth level brings and the end of the skill's
    // time. The controller alone has none of them.
    virtual void Attack() {}
    virtual void Skill() {}
    virtual void PassiveSkill() {}
    virtual void ActiveSkillOver() {}
    // Reads the joystick, moves at full speed in any tilted direction, turns to face x
    // movement. A role's skill image is its child and turns with it: mirroring it too would
    // turn it back.
    void Movement();

    // The full attack cool-down as the attack button counts it down.
    float AttackReload() const { return afterAttackTime / (1.f + attackSpeedBuff) + attackTail; }

    // The registered player (Globalmanager::player) unregisters itself when it goes.
    ~PlayerController() override;

    // The only way enemies damage the player; callers pass their attack with the night bonus.
    void PlayerHurt(float enemyAttack);
    TimedSequence IsBlinking(int flashes, float duration);
    void LevelSystem();
    // Faces right (1) or left (-1): the picture, the facing the attacks read and the danger
    // sign together, so a turn never leaves them disagreeing.
    void TurnTo(int dir);

    void onContactEnter(Collider2D& other) override;
    void onContactStay(Collider2D& other) override;

    // The trunks and fences the body touched in the last step, for the walk to slide along.
    SceneryContacts scenery;

protected:
    // The steps each role calls explicitly from its own moments.
    void BaseFirstFrame();
    void BaseFrame();
    // The frame step every role runs as its onFrame: the base frame step; unless dying,
    // Attack, Skill and LevelSystem in that order (dying, the body only stands still); then
    // PassiveSkill, dying or not.
    void RoleFrame();
    // The movement gate every role runs as its onPhysicsStep: Movement unless dying, stunned,
    // swinging or held by its skill.
    void RolePhysicsStep();
    // The flag of an active skill that holds the role while it lasts (role 1's dash, role 4's
    // burst): no swing and no walking then, and no such skill starts during a swing. Null
    // for a role whose skill leaves it free.
    virtual const bool* HoldingSkill() const { return nullptr; }

private:
    void DeathDetection();
    void Death();
    bool deathStarted_ = false;
};

}  // namespace lf
