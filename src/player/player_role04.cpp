#include "player/player_role04.hpp"

#include "core/skill_icon_control.hpp"
#include "enemies/enemy.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "player/role_frame.hpp"
#include "services/audio_cue.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

// A player is also made bare, without the run manager, menus, skills, buttons and pools (its
// tests do): the lookups of them are guarded.

namespace {
// No extra 0.2 s in the cool-down wait: one attack takes C + 0.2 s.
const RoleConstants kRole4{100.f, 10.f, 2.f, 3.0f, 1.f, 0.8f, 1.5f, 0.f, 0.2f};
}  // namespace

void Player_role04::onFirstFrame() {
    BaseFirstFrame();
    roleStartUp(*this, kRole4);
    // The role's own skill: its icon first (which makes it learned), then level 1.
    if (SkillIconControl::instance) SkillIconControl::instance->AddLightningIcon();
    if (SkillUseControl::instance) SkillUseControl::instance->lightningLevel += 1;
    if (attackArea) attackArea->setEnabled(false);
}

// A press during the skill stays latched and swings once the skill is over. Level-ups raise
// a passive step nobody takes: role 4 has none.
void Player_role04::onFrame() {
    RoleFrame();
}

void Player_role04::onPhysicsStep() {
    RolePhysicsStep();
}

void Player_role04::Attack() {
    if (!roleBeginAttack(*this)) return;
    playCue(Cue::Attack2);
    startSequence(StartAttack());
}

TimedSequence Player_role04::StartAttack() {
    return roleAttackTiming(*this, attackArea, 0.f, 0.2f);
}

void Player_role04::Skill() {
    if (!isSkill || !skillBtn) return;
    isSkill = false;
    skilling = true;
    if (rb) rb->setVelocity({});
    if (skillObj) {
        GameObject& burst = scene().instantiate(*skillObj, transform().position());
        if (auto* b = burst.getComponent<Player04_skill>())
            b->attackPower = static_cast<float>(level * 5 + 50);
    }
    playCue(Cue::Role04_Skill);
    startSequence(SkillEnd());
}

TimedSequence Player_role04::SkillEnd() {
    return roleSkillTiming(*this, isSkill);
}

// Hits are counted, not swings: a swing through three enemies doubles on the third of them.
void Player_role04::onSensorEnter(Collider2D& other) {
    if (!other.gameObject().compareTag("Enemy")) return;
    Enemy* enemy = other.gameObject().getComponent<Enemy>();
    if (!enemy) return;
    if (roleTreasure(*this) != 0) {
        if (attackNum >= 2) {
            enemy->EnemyHurt(2.f * attackPower * (1.f + attackBuff), 1, HitSource::RoleAttack);
            attackNum = 0;
        } else {
            enemy->EnemyHurt(attackPower * (1.f + attackBuff), 1, HitSource::RoleAttack);
            attackNum += 1;
        }
    } else {
        const float power = roleTreasurePower();
        if (attackNum >= 3) {
            enemy->EnemyHurt(2.f * power, 6, HitSource::RoleAttack);
            attackNum = 0;
        } else {
            enemy->EnemyHurt(power, 6, HitSource::RoleAttack);
            attackNum += 1;
        }
    }
    roleRecoil(*this);
    roleLifeSteal(*this);
}

Player04_skill::Player04_skill() {
    registerOperation("DestroyObj", [this] { DestroyObj(); });
}

void Player04_skill::onSensorEnter(Collider2D& other) {
    if (!other.gameObject().compareTag("Enemy")) return;
    if (Enemy* enemy = other.gameObject().getComponent<Enemy>())
        enemy->EnemyHurt(attackPower, 1, HitSource::RoleSkill);
}

void Player04_skill::DestroyObj() {
    gameObject().destroy();
}

}  // namespace lf
