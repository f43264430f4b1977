// The frame the four roles share: start-up from the role's constants and the stored talent
// bonuses, the frame step, the movement gate and joystick movement (PlayerController's
// RoleFrame, RolePhysicsStep and Movement, defined here), the attack's and the active skill's
// timing, the hit's treasure rules. Each role class calls these from its moments.
#pragma once

#include "platform/time/timed_sequence.hpp"

namespace lf {

class PlayerController;
class GameObject;
class Collider2D;

// The constants that tell the roles apart at start-up.
struct RoleConstants {
    float health;
    float attack;
    float defend;
    float speedFactor;        // speed = (1 + T_SpeedNum) x this
    float attackSpeedFactor;  // attackSpeed = this x (1 + T_AttackSpeedNum)
    float attackCooldown;     // afterAttackTime = this / (1 + T_AttackSpeedNum)
    float attackRange;        // attackRange = this + T_AttackRangeNum
    float suckBlood;          // suckBlood = this + T_SuckBloodNum
    float attackTail;         // seconds the attack sequence adds to the cool-down
};

class Enemy;

// Sets the level, experience and stat fields from the constants and the talent keys, in the
// order of the stat record, then takes a quarter of the health when the stage asks for it.
void roleStartUp(PlayerController& p, const RoleConstants& c);

// The movement gate: no movement while dead, stunned or busy.
bool roleMayMove(const PlayerController& p, bool busy);

// The death bool of the role's animator.
bool roleDying(const PlayerController& p);

// The thunder token at level 5: every attack of any role brings its next bolt 1.5 s closer.
void roleThunderSpeedUp();

// Starts an attack when the button asks for one and the last is over: the thunder speed-up, the
// animator's trigger, the busy flags, the body stopped. False when no attack may start; the role
// then fires or cues what is its own.
bool roleBeginAttack(PlayerController& p);
// One attack's timing: the hit area (null for a role that shoots) is open for the first 0.2 s,
// then the reload of afterAttackTime / (1 + attackSpeedBuff) plus waitTail runs out and the
// attack button counts down the reload as it stands then, plus countdownTail.
TimedSequence roleAttackTiming(PlayerController& p, Collider2D* area, float waitTail,
                               float countdownTail);

// The active skill's timing: the skill button counts from the start; after skillingTime the
// role's ActiveSkillOver, after noSkillTime more the skill is ready again (ready set, the
// button latch cleared) and the button shows the skill's whole time for the next use.
TimedSequence roleSkillTiming(PlayerController& p, bool& ready);

// The stored equipped treasure (0 to 4; another value: none).
int roleTreasure(const PlayerController& p);
// The power of the treasure weapon (treasure 0) as it stands now.
float roleTreasurePower();

// Life steal of one hit: suckBlood, doubled with treasure 3, with no cap.
void roleLifeSteal(PlayerController& p);
// Recoil of a melee hit: pushed back against the facing.
void roleRecoil(PlayerController& p);

}  // namespace lf
