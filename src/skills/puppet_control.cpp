/*
 * Runs the puppet through following, fighting and returning. Each frame Refresh copies the current
 * skill values, CheckTarget falls back to the player when the target is gone, and AttackTiming
 * readies the next strike; walking happens in the physics step. Sensor entries choose an enemy,
 * deal damage or stop the puppet beside the player, depending on the flags. isAttack means a
 * strike is ready, isAttacking that one is under way. Contact with an enemy while isAttack is set
 * starts the strike, and AttackEnd clears both flags.
 */
#include "skills/puppet_control.hpp"

#include "enemies/enemy.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "player/player_controller.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

namespace {
GameObject* playerObject() {
    PlayerController* p = SkillUseControl::Player();
    return p ? &p->gameObject() : nullptr;
}
}  // namespace

PuppetControl::PuppetControl() {
    registerOperation("AttackEnd", [this] { AttackEnd(); });
    // The strike animation's moment of impact: touches hurt from now until the strike ends.
    registerOperation("OpenHit", [this] {
        if (hitArea) hitArea->setEnabled(true);
    });
}

void PuppetControl::Started() {
    anim = gameObject().getComponent<Animator>();
    rb = gameObject().getComponent<Rigidbody2D>();
    SetTarget(playerObject());
}

void PuppetControl::SetTarget(GameObject* o) {
    target = o;
    targetRef_ = o ? o->ref() : ObjectRef{};
}

// The handle covers a destroyed target, the active check one that was switched off, as when it
// goes back to its pool.
bool PuppetControl::TargetLive() const {
    GameObject* t = targetRef_.get();
    return t && t == target && t->activeInHierarchy();
}

void PuppetControl::onFrame() {
    if (SpawnedThisFrame()) return;
    Refresh();
    CheckTarget();
    AttackTiming();
}

void PuppetControl::Refresh() {
    SkillUseControl& s = SkillUseControl::required();
    PlayerController* p = SkillUseControl::Player();
    // From level 4 the player's level is added: a puppetAttack of 25 at player level 7 gives 32.
    attackPower = s.puppetAttack + (s.puppetLevel > 3 && p ? static_cast<float>(p->level) : 0.f);
    speed = s.puppetSpeed;
    attackTiming = s.puppetAttackTiming;
    // It moves by position only, so a push never carries it.
    if (rb) rb->setVelocity({});
}

void PuppetControl::CheckTarget() {
    if (TargetLive()) return;
    const bool hadEnemy = isEnemy;
    SetTarget(playerObject());
    // Must be cleared before the follow area is toggled below: onSensorEnter ignores the player
    // while isEnemy is set, so the renewed entry would be lost too.
    isEnemy = false;
    isAttacking = false;
    if (checkBox) checkBox->setEnabled(true);
    // Back from a fight right beside the player: let the player's presence be felt afresh,
    // so the puppet stops there instead of walking onto the player.
    if (hadEnemy && followArea && followArea->enabled()) {
        followArea->setEnabled(false);
        followArea->setEnabled(true);
    }
}

void PuppetControl::AttackTiming() {
    // The clock stands still from the moment a strike is ready until AttackEnd, so the pause is
    // counted between strikes.
    if (isAttack) return;
    attackTimer += time().deltaTime();
    PlayerController* p = SkillUseControl::Player();
    float petSpeed = p ? p->petAttackSpeed : 1.f;
    // Pet attack speed shortens only the base pause, never the added second: a timing of 2 at
    // speed 2 gives 2 / 2 + 1 = 2 seconds.
    if (attackTimer >= attackTiming / petSpeed + 1.f) {
        isAttack = true;
        attackTimer = 0.f;
    }
}

void PuppetControl::onPhysicsStep() {
    Movement();
}

void PuppetControl::Movement() {
    if (!isMove || !TargetLive()) return;
    Vec2 from = transform().position();
    Vec2 d = target->transform().position() - from;
    float step = speed * time().deltaTime();
    float len = d.length();
    // The short case lands exactly on the target instead of overshooting, and keeps a distance of
    // zero out of the division.
    Vec2 to = len <= step ? from + d : from + d * (step / len);
    // Turn to where it walks (its look faces right at scale 1).
    if (d.x > 0.02f || d.x < -0.02f) transform().setLocalScale({d.x > 0.f ? 1.f : -1.f, 1.f});
    if (rb)
        rb->movePosition(to);
    else
        transform().setPosition(to);
}

void PuppetControl::onSensorEnter(Collider2D& other) {
    Enemy* e = EnemyOf(other);
    if (e && !isEnemy) {
        if (checkBox) checkBox->setEnabled(false);
        isEnemy = true;
        SetTarget(&e->gameObject());
        isMove = true;
    }
    // Hurts whichever enemy enters during a strike, not just the chosen target.
    if (e && isAttacking) e->EnemyHurt(attackPower, 1, HitSource::Puppet);
    if (other.compareTag("Player") && !isEnemy) isMove = false;
}

void PuppetControl::onSensorExit(Collider2D& other) {
    if (other.compareTag("Player") && !isEnemy) isMove = true;
}

void PuppetControl::onContactStay(Collider2D& other) {
    // Checked on every stay, since the puppet may already be touching the enemy when the strike
    // becomes ready.
    if (!isAttack || !EnemyOf(other)) return;
    isMove = false;
    isAttacking = true;
    if (anim) anim->setBool("attacking", true);
}

void PuppetControl::AttackEnd() {
    if (anim) anim->setBool("attacking", false);
    isMove = true;
    isAttack = false;
    isAttacking = false;
    if (hitArea) hitArea->setEnabled(false);
}

}  // namespace lf
