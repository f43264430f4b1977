/*
 * Runs the part of play that every role has in common, working on the PlayerController's own
 * fields. RoleFrame tries a swing, then the skill, then levelling; roleBeginAttack takes the
 * isAttack and attacking flags, and roleAttackTiming hands them back over time, as roleSkillTiming
 * does for the skill's ready flag. RolePhysicsStep reads the same flags to decide whether Movement
 * may set the velocity. The timings are sequences the role must start right after the flags are
 * taken, or the next attack or skill never becomes ready.
 */
#include "player/role_frame.hpp"

#include "core/globalmanager.hpp"
#include "core/skill_icon_control.hpp"
#include "platform/anim/animator.hpp"
#include "platform/input/floating_joystick.hpp"
#include "platform/input/input_state.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/scene.hpp"
#include "player/keyboard_control.hpp"
#include "player/player_controller.hpp"
#include "progression/treasure_system.hpp"
#include "services/saved_data.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

// A player is also made bare, without the run manager, menus, skills, buttons and pools (its
// tests do): the lookups of them are guarded.

void roleStartUp(PlayerController& p, const RoleConstants& c) {
    SavedData s(p.services());
    float attackSpeedBonus = s.getFloat("T_AttackSpeedNum");
    p.upExp = 1.f;
    p.currentExp = 0.f;
    p.maxExp = 100.f;
    p.maxHealth = c.health + static_cast<float>(s.getInt("T_HealthNum"));
    p.currentHealth = p.maxHealth;
    p.attackPower = c.attack + static_cast<float>(s.getInt("T_AttackNum"));
    p.defend = c.defend + static_cast<float>(s.getInt("T_DefendNum"));
    p.speed = (1.f + s.getFloat("T_SpeedNum")) * c.speedFactor;
    p.lifeRecover = s.getFloat("T_LifeNum");
    p.magicPower = static_cast<float>(s.getInt("T_MagicNum"));
    p.addExp = s.getFloat("T_ExpNum");
    p.petAttackSpeed = 1.f + s.getFloat("T_PetAttackSpeedNum");
    // One bonus acts on both the rate and the reload: with 0.25, role 1 gets 0.5 x 1.25 = 0.625
    // here and a reload of 1.6 / 1.25 = 1.28 s below.
    p.attackSpeed = c.attackSpeedFactor * (1.f + attackSpeedBonus);
    p.afterAttackTime = c.attackCooldown / (1.f + attackSpeedBonus);
    p.attackRange = c.attackRange + s.getFloat("T_AttackRangeNum");
    p.suckBlood = c.suckBlood + s.getFloat("T_SuckBloodNum");
    p.attackDefend = s.getFloat("T_AttackDefendNum");
    p.attackTail = c.attackTail;

    Globalmanager* gm = Globalmanager::instance;
    if (gm && gm->fristHarm) {
        // Only current health drops, so 120 of 120 becomes 90 of 120; clearing the flag keeps the
        // next start-up from paying again.
        p.currentHealth += p.maxHealth * -0.25f;
        gm->fristHarm = false;
    }
}

bool roleDying(const PlayerController& p) {
    // Without an animator a player never counts as dying.
    return p.anim && p.anim->getBool("death");
}

bool roleMayMove(const PlayerController& p, bool busy) {
    if (roleDying(p)) return false;
    return !p.isHurt && !busy;
}

void roleThunderSpeedUp() {
    SkillUseControl* skills = SkillUseControl::instance;
    if (!skills || skills->lightningLevel <= 4) return;
    if (SkillIconControl::instance) SkillIconControl::instance->skillTime7 -= 1.5f;
    skills->lightningTimer += 1.5f;
}

int roleTreasure(const PlayerController& p) {
    return SavedData(p.services()).getInt("Treasure");
}

float roleTreasurePower() {
    return TreasureSystem::instance ? TreasureSystem::instance->attackPower_Treasure00 : 20.f;
}

void roleLifeSteal(PlayerController& p) {
    p.currentHealth += roleTreasure(p) == 3 ? 2.f * p.suckBlood : p.suckBlood;
}

void roleRecoil(PlayerController& p) {
    // The push survives the swing because RolePhysicsStep skips Movement while attacking is set;
    // the next Movement overwrites it.
    if (p.rb) p.rb->setVelocity({-2.f * static_cast<float>(p.x_direction), 0.f});
}

void PlayerController::RoleFrame() {
    BaseFrame();
    if (roleDying(*this)) {
        if (rb) rb->setVelocity({});
    } else {
        // Null means the skill does not hold the role, so both calls below run each frame; Attack
        // and Skill check their own readiness and button latch.
        const bool* holding = HoldingSkill();
        if (!holding || !*holding) Attack();
        // Read after the swing above: a swing begun this frame keeps such a skill waiting.
        if (!holding || !attacking) Skill();
        LevelSystem();
    }
    // Reached while dying too; an override returns at once unless isPassiveSkill is set.
    PassiveSkill();
}

void PlayerController::RolePhysicsStep() {
    const bool* holding = HoldingSkill();
    if (roleMayMove(*this, attacking || (holding && *holding))) Movement();
}

void PlayerController::Movement() {
    // The joystick, the keys and a gamepad all end in the same two axes.
    if (InputState* in = services().input) {
        // Kept in fields, not locals, because role 1's Dash takes its direction from them.
        x_move = in->horizontal();
        y_move = in->vertical();
    } else {
        x_move = joystick ? joystick->Horizontal() : 0.f;
        y_move = joystick ? joystick->Vertical() : 0.f;
    }
    Vec2 dir{x_move, y_move};
    float len = dir.length();
    // Any tilt walks at full speed: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). The
    // threshold avoids dividing by zero with the stick at rest.
    dir = len > 0.00001f ? dir / len : Vec2{};
    Vec2 velocity = dir * (speed * (1.f + speedBuff));
    // Along a trunk or a fence the body touches rather than into it.
    if (coll && scenery.count() > 0) {
        const Shape2D& body = coll->shape();
        velocity =
            scenery.slide(transform().position() + body.offset, body.radius, velocity, x_direction);
    }
    if (rb) rb->setVelocity(velocity);
    // With the stick exactly upright or level the facing stays as it was.
    if (x_move != 0.f) TurnTo(x_move > 0.f ? 1 : -1);
}

bool roleBeginAttack(PlayerController& p) {
    if (!p.isAttack || !p.attackBtn) return false;
    roleThunderSpeedUp();
    if (p.anim) p.anim->setTrigger("attacking");
    p.isAttack = false;
    p.attacking = true;
    if (p.rb) p.rb->setVelocity({});
    return true;
}

TimedSequence roleAttackTiming(PlayerController& p, Collider2D* area, float waitTail,
                               float countdownTail) {
    p.startAttackTime = true;
    if (area) area->setEnabled(true);
    co_await waitSeconds(0.2f);
    if (area) area->setEnabled(false);
    // From here the role may walk again, though isAttack stays false until the reload ends.
    p.attacking = false;
    float c = p.afterAttackTime / (1.f + p.attackSpeedBuff);
    co_await waitSeconds(c + waitTail);
    // The speed may have changed during the wait: the button shows the reload as it is now.
    c = p.afterAttackTime / (1.f + p.attackSpeedBuff);
    p.startAttackTime = false;
    // The tail covers the 0.2 s of open hit area plus waitTail, so for role 2 without buffs both
    // the wait and the countdown come to 2.1 + 0.4 = 2.5 s.
    if (KeyboardControl::instance) KeyboardControl::instance->attackTime = c + countdownTail;
    // The latch has stayed set since the press; left so, the next frame would start another swing
    // unasked.
    p.attackBtn = false;
    p.isAttack = true;
}

TimedSequence roleSkillTiming(PlayerController& p, bool& ready) {
    p.startSkillTime = true;
    co_await waitSeconds(p.skillingTime);
    p.ActiveSkillOver();
    co_await waitSeconds(p.noSkillTime);
    p.startSkillTime = false;
    if (KeyboardControl::instance)
        KeyboardControl::instance->skillTime = p.noSkillTime + p.skillingTime;
    // Written after two waits, so the reference must be to a field of the role, such as isDash or
    // isSkill, and not to a local.
    ready = true;
    p.skillBtn = false;
}

}  // namespace lf
