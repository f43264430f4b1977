#include "player/player_role02.hpp"

#include "core/skill_icon_control.hpp"
#include "enemies/enemy.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/scene/game_object.hpp"
#include "player/role_frame.hpp"
#include "services/audio_cue.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

// A player is also made bare, without the run manager, menus, skills, buttons and pools (its
// tests do): the lookups of them are guarded.

namespace {
const RoleConstants kRole2{150.f, 18.f, 3.f, 2.5f, 0.4f, 2.1f, 1.f, 1.f, 0.4f};
// What the skill adds while it lasts, and takes back at its end.
constexpr float kSkillRange = 0.5f;
constexpr float kSkillAttackSpeed = 0.3f;
constexpr float kSkillAttack = 0.3f;
constexpr float kSkillSpeed = 0.15f;
// Regeneration gained at each passive step (health per second).
constexpr float kPassiveRecover = 0.2f;
}  // namespace

void Player_role02::onFirstFrame() {
    BaseFirstFrame();
    roleStartUp(*this, kRole2);
    // The role's own skill: its icon first (which makes it learned), then level 1.
    if (SkillIconControl::instance) SkillIconControl::instance->AddSwordIcon();
    if (SkillUseControl::instance) SkillUseControl::instance->swordLevel += 1;
    if (attackArea) attackArea->setEnabled(false);
}

// Unlike role 1, the swing and the skill do not wait for each other, and she walks while
// the skill lasts.
void Player_role02::onFrame() {
    RoleFrame();
}

void Player_role02::onPhysicsStep() {
    RolePhysicsStep();
}

void Player_role02::Attack() {
    if (!roleBeginAttack(*this)) return;
    playCue(Cue::Attack);
    startSequence(StartAttack());
}

TimedSequence Player_role02::StartAttack() {
    return roleAttackTiming(*this, attackArea, 0.2f, 0.4f);
}

void Player_role02::Skill() {
    if (!isSkill || !skillBtn) return;
    attackRange += kSkillRange;
    isSkill = false;
    skilling = true;
    attackSpeedBuff += kSkillAttackSpeed;
    attackBuff += kSkillAttack;
    speedBuff += kSkillSpeed;
    if (ghost) ghost->setActive(true);
    playCue(Cue::Role02_Skill);
    startSequence(SkillEnd());
}

TimedSequence Player_role02::SkillEnd() {
    return roleSkillTiming(*this, isSkill);
}

// The boosts are added and taken back, never set, so potions and treasures taken during the
// skill stay in force after it.
void Player_role02::ActiveSkillOver() {
    attackRange -= kSkillRange;
    attackSpeedBuff -= kSkillAttackSpeed;
    attackBuff -= kSkillAttack;
    speedBuff -= kSkillSpeed;
    skilling = false;
    if (ghost) ghost->setActive(false);
}

PlayerController::SkillLoan Player_role02::ActiveSkillLoan() const {
    return skilling ? SkillLoan{.attackRange = kSkillRange} : SkillLoan{};
}

void Player_role02::PassiveSkill() {
    if (!isPassiveSkill) return;
    isPassiveSkill = false;
    lifeRecover += kPassiveRecover;
}

void Player_role02::onSensorEnter(Collider2D& other) {
    if (!other.gameObject().compareTag("Enemy")) return;
    Enemy* enemy = other.gameObject().getComponent<Enemy>();
    if (!enemy) return;
    if (roleTreasure(*this) != 0)
        enemy->EnemyHurt(attackPower * (1.f + attackBuff), 1, HitSource::RoleAttack);
    else
        enemy->EnemyHurt(roleTreasurePower(), 6, HitSource::RoleAttack);
    roleRecoil(*this);
    roleLifeSteal(*this);
}

}  // namespace lf
