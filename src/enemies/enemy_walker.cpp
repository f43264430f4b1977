#include "enemies/enemy_walker.hpp"

#include "core/globalmanager.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"

namespace lf {

EnemyWalker::EnemyWalker(const WalkerKind& kind) : kind_(kind) {
    registerOperation("Death", [this] { Death(); });
}

void EnemyWalker::onFirstFrame() {
    BaseFirstFrame();
    enemyTrait = kind_.trait;
    enemyType = kind_.type;
    WriteKindStats(kind_.firstArmourFrom, kind_.firstArmourTo, kind_.firstArmourGrown);
}

void EnemyWalker::ReuseStats() {
    WriteKindStats(kind_.reuseArmourFrom, kind_.reuseArmourTo, true);
    injuryType = 0;
}

void EnemyWalker::WriteKindStats(int armourFrom, int armourTo, bool grown) {
    Globalmanager* gm = Globalmanager::instance;
    if (!gm) return;
    const BaseValues v = KindValues(*gm);
    const float drawn = float(DrawWhole(armourFrom, armourTo));
    WriteStartStats(v.health, v.attack, v.speed, v.exp, grown ? v.growDefend + drawn : drawn);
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
    // Once per life: an enemy already back in its pool has nothing more to pay.
    if (!gameObject().activeInHierarchy()) return;
    Enemy::Death();
    EnemyManagerPool* pools = EnemyManagerPool::instance;
    EnemyManagerPool::Release(pools ? KindPool(*pools) : nullptr, gameObject());
    if (coll) coll->setEnabled(true);
    if (Globalmanager* gm = Globalmanager::instance) CountDeath(*gm);
}

}  // namespace lf
