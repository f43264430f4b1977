#include "enemies/enemy_walker.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"

namespace lf {

// An enemy is also made bare, without the run's manager, pools, recorder, skills and treasures
// (its tests do): the lookups of them are guarded.

EnemyWalker::EnemyWalker(const WalkerKind& kind) : kind_(kind) {
    registerOperation("Death", [this] { Death(); });
}

void EnemyWalker::onFirstFrame() {
    BaseFirstFrame();
    enemyTrait = kind_.trait;
    enemyType = kind_.type;
    WriteKindStats(kind_.kind, kind_.firstArmourFrom, kind_.firstArmourTo, kind_.firstArmourGrown);
}

void EnemyWalker::ReuseStats() {
    WriteKindStats(kind_.kind, kind_.reuseArmourFrom, kind_.reuseArmourTo);
    injuryType = 0;
}

void EnemyWalker::onFrame() {
    BaseFrame();
}

void EnemyWalker::onPhysicsStep() {
    if (!IsDying() && !ishurt) Movement();
}

void EnemyWalker::Movement() {
    FaceTarget();
    StepTowardsTarget(speed * (1.f - speedDeBuff) * time().deltaTime());
}

void EnemyWalker::Death() {
    PooledDeath(kind_.pool, kind_.kind);
}

}  // namespace lf
