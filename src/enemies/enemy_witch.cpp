#include "enemies/enemy_witch.hpp"

#include "core/enemy_kinds.hpp"
#include "core/globalmanager.hpp"
#include "enemies/enemy_attack_pool.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "enemies/enemy_witch_attack.hpp"
#include "enemies/hurt_shader.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"

namespace lf {

// An enemy is also made bare, without the run's manager, pools, recorder, skills and treasures
// (its tests do): the lookups of them are guarded.

EnemyWitch::EnemyWitch() {
    registerOperation("Death", [this] { Death(); });
}

void EnemyWitch::onFirstFrame() {
    BaseFirstFrame();
    look_ = gameObject().getComponentInChildren<lf::HurtShader>(true);
    enemyTrait = 1;
    enemyType = 0;
    WriteKindStats(EnemyKind::Witch, 2, 4);
}

void EnemyWitch::ReuseStats() {
    WriteKindStats(EnemyKind::Witch, 2, 4);
    injuryType = 0;
}

void EnemyWitch::onFrame() {
    BaseFrame();
    if (isAttacking) Attack();
    // Facing is done here and not in Movement, so she also turns while standing to throw.
    FaceTarget();
}

void EnemyWitch::onPhysicsStep() {
    if (!IsDying() && !ishurt && !isAttacking) Movement();
}

void EnemyWitch::Movement() {
    StepTowardsTarget(speed * (1.f - speedDeBuff) * time().deltaTime());
}

void EnemyWitch::onSensorEnter(Collider2D& other) {
    if (other.compareTag("Player")) isAttacking = true;
}

void EnemyWitch::onSensorExit(Collider2D& other) {
    if (!other.compareTag("Player")) return;
    isAttacking = false;
    // A wait cut short is lost: if the player leaves after 1.5 of the 2 seconds, the next entry
    // starts a full wait.
    timer = 0.f;
}

void EnemyWitch::onActiveChanged(bool active) {
    Behaviour::onActiveChanged(active);
    // Going back to her pool with the player in her area, she is told no exit (an inactive
    // object hears nothing): leave as if the player had left, or the reused witch would
    // stand and throw from wherever she is placed next.
    if (!active) {
        isAttacking = false;
        timer = 0.f;
    }
}

void EnemyWitch::Attack() {
    timer += time().deltaTime();
    if (timer < attackSpeed) return;
    EnemyAttackPool* pools = EnemyAttackPool::instance;
    // With no pool nothing is thrown, yet the timer below still restarts, so the next try comes a
    // whole attackSpeed later.
    if (pools && pools->witchAttackPool) {
        GameObject* fire = pools->witchAttackPool->get();
        fire->transform().setPosition(transform().position());
        if (auto* a = fire->getComponent<EnemyWitch_attack>()) {
            float night =
                Globalmanager::instance ? Globalmanager::instance->enemy_NgihtAttack : 0.f;
            // The bonus is a fraction fixed at the throw: attackPower 10 with a bonus of 0.5 gives
            // 15, and later changes do not reach a fire in flight.
            a->attackPower = attackPower * (1.f + night);
        }
        if (look_) look_->PlayCast();
    }
    timer = 0.f;
}

void EnemyWitch::Death() {
    PooledDeath(&EnemyManagerPool::witchPool, EnemyKind::Witch);
}

}  // namespace lf
