#include "enemies/enemy_stone.hpp"

#include "core/globalmanager.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"

namespace lf {

// An enemy is also made bare, without the run manager and the pools (its tests do): the
// lookups of them are guarded.

EnemyStone::EnemyStone() {
    registerOperation("Death", [this] { Death(); });
}

void EnemyStone::onFirstFrame() {
    BaseFirstFrame();
    enemyTrait = 2;
    enemyType = 3;
    // A fresh stone has no grown armour; stones taken again from the pool do.
    if (Globalmanager* gm = Globalmanager::instance)
        WriteStartStats(gm->stoneBaseHealth, gm->stoneBaseAttack, gm->stoneBaseSpeed,
                        gm->stoneBaseExp, float(DrawWhole(15, 20)));
}

void EnemyStone::ReuseStats() {
    if (Globalmanager* gm = Globalmanager::instance)
        WriteStartStats(gm->stoneBaseHealth, gm->stoneBaseAttack, gm->stoneBaseSpeed,
                        gm->stoneBaseExp, gm->stoneGrowDefend + float(DrawWhole(15, 20)));
    injuryType = 0;
}

void EnemyStone::onFrame() {
    BaseFrame();
}

void EnemyStone::onPhysicsStep() {
    if (!IsDying() && !ishurt) Movement();
}

void EnemyStone::Movement() {
    FaceTarget();
    StepTowardsTarget(speed * (1.f - speedDeBuff) * time().deltaTime());
}

void EnemyStone::Death() {
    if (!gameObject().activeInHierarchy()) return;
    Enemy::Death();
    EnemyManagerPool::Release(
        EnemyManagerPool::instance ? EnemyManagerPool::instance->stonePool.get() : nullptr,
        gameObject());
    if (coll) coll->setEnabled(true);
    if (Globalmanager* gm = Globalmanager::instance) {
        gm->stoneNum -= 1;
        gm->stoneDeathNum += 1;
    }
}

}  // namespace lf
