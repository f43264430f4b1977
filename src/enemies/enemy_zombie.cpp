#include "enemies/enemy_zombie.hpp"

#include "core/globalmanager.hpp"

namespace lf {

namespace {
// Plain (trait 0), type 1; a little armour drawn on top of the stage's, fresh or reused.
constexpr WalkerKind kZombie{.trait = 0,
                             .type = 1,
                             .firstArmourFrom = 1,
                             .firstArmourTo = 3,
                             .firstArmourGrown = true,
                             .reuseArmourFrom = 0,
                             .reuseArmourTo = 2};
}  // namespace

EnemyZombie::EnemyZombie() : EnemyWalker(kZombie) {}

EnemyWalker::BaseValues EnemyZombie::KindValues(const Globalmanager& gm) const {
    return {gm.zombieBaseHealth, gm.zombieBaseAttack, gm.zombieBaseSpeed, gm.zombieBaseExp,
            gm.zombieGrowDefend};
}

ObjectPool* EnemyZombie::KindPool(EnemyManagerPool& pools) const {
    return pools.zombiePool.get();
}

void EnemyZombie::CountDeath(Globalmanager& gm) const {
    gm.zombieNum -= 1;
}

}  // namespace lf
