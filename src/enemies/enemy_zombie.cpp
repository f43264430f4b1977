#include "enemies/enemy_zombie.hpp"

#include "core/globalmanager.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"

namespace lf {

// An enemy is also made bare, without the run manager and the pools (its tests do): the
// lookups of them are guarded.

EnemyZombie::EnemyZombie() {
    registerOperation("Death", [this] { Death(); });
}

void EnemyZombie::onFirstFrame() {
    BaseFirstFrame();
    enemyTrait = 0;
    enemyType = 1;
    if (Globalmanager* gm = Globalmanager::instance)
        WriteStartStats(gm->zombieBaseHealth, gm->zombieBaseAttack, gm->zombieBaseSpeed,
                        gm->zombieBaseExp, gm->zombieGrowDefend + float(DrawWhole(1, 3)));
}

void EnemyZombie::ReuseStats() {
    if (Globalmanager* gm = Globalmanager::instance)
        WriteStartStats(gm->zombieBaseHealth, gm->zombieBaseAttack, gm->zombieBaseSpeed,
                        gm->zombieBaseExp, gm->zombieGrowDefend + float(DrawWhole(0, 2)));
    injuryType = 0;
}

void EnemyZombie::onFrame() {
    BaseFrame();
}

void EnemyZombie::onPhysicsStep() {
    if (!IsDying() && !ishurt) Movement();
}

void EnemyZombie::Movement() {
    FaceTarget();
    StepTowardsTarget(speed * (1.f - speedDeBuff) * time().deltaTime());
}

void EnemyZombie::Death() {
    // Once per life: an enemy already back in its pool has nothing more to pay.
    if (!gameObject().activeInHierarchy()) return;
    Enemy::Death();
    EnemyManagerPool::Release(
        EnemyManagerPool::instance ? EnemyManagerPool::instance->zombiePool.get() : nullptr,
        gameObject());
    if (coll) coll->setEnabled(true);
    if (Globalmanager* gm = Globalmanager::instance) gm->zombieNum -= 1;
}

}  // namespace lf
