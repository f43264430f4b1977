#include "player/player_role01.hpp"

#include "content/values/layers.hpp"
#include "core/skill_icon_control.hpp"
#include "enemies/enemy.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/scene.hpp"
#include "player/role_frame.hpp"
#include "services/audio_cue.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

// A player is also made bare, without the run manager, menus, skills, buttons and pools (its
// tests do): the lookups of them are guarded.

namespace {
const RoleConstants kRole1{120.f, 15.f, 2.f, 2.5f, 0.5f, 1.6f, 1.f, 0.f, 0.4f};
}  // namespace

void Player_role01::onFirstFrame() {
    BaseFirstFrame();
    roleStartUp(*this, kRole1);
    // The role's own skill: its icon first (which makes it learned), then level 1.
    if (SkillIconControl::instance) SkillIconControl::instance->AddFireIcon();
    if (SkillUseControl::instance) SkillUseControl::instance->fireLevel += 1;
    if (attackArea) attackArea->setEnabled(false);
}

// A swing and a dash wait for each other: pressed together, the swing goes first.
void Player_role01::onFrame() {
    RoleFrame();
}

void Player_role01::onPhysicsStep() {
    RolePhysicsStep();
}

void Player_role01::Attack() {
    if (!roleBeginAttack(*this)) return;
    playCue(Cue::Attack);
    startSequence(StartAttack());
}

TimedSequence Player_role01::StartAttack() {
    return roleAttackTiming(*this, attackArea, 0.2f, 0.4f);
}

void Player_role01::Dash() {
    if (!isDash || !skillBtn) return;
    isDash = false;
    dashing = true;
    if (rb) rb->setVelocity({dashPower * x_move, dashPower * y_move});
    scene().physics().setLayerCollision(layers::kPlayer, layers::kEnemy, false);
    if (ghost) ghost->setActive(true);
    noHurtTime = noHurtTime > 0.2f ? noHurtTime + skillingTime : skillingTime;
    playCue(Cue::Role01_Skill);
    startSequence(DashEnd());
}

TimedSequence Player_role01::DashEnd() {
    return roleSkillTiming(*this, isDash);
}

// The body keeps the dash's velocity until the next movement step sets it.
void Player_role01::ActiveSkillOver() {
    dashing = false;
    if (ghost) ghost->setActive(false);
}

void Player_role01::PassiveSkill() {
    if (!isPassiveSkill) return;
    isPassiveSkill = false;
    magicPower += magicAttack;
}

void Player_role01::onSensorEnter(Collider2D& other) {
    if (!other.gameObject().compareTag("Enemy")) return;
    Enemy* enemy = other.gameObject().getComponent<Enemy>();
    if (!enemy) return;
    if (roleTreasure(*this) != 0) {
        enemy->EnemyHurt(attackPower * (1.f + attackBuff), 1, HitSource::RoleAttack);
        // The second hit is half of magicPower but at least 1, and attackBuff does not raise it: 5
        // gives 2.5, 1 gives 1.
        float m = magicPower * 0.5f;
        enemy->EnemyHurt(m < 1.f ? 1.f : m, 2, HitSource::RoleAttack);
    } else {
        enemy->EnemyHurt(roleTreasurePower(), 6, HitSource::RoleAttack);
    }
    roleRecoil(*this);
    roleLifeSteal(*this);
}

}  // namespace lf
