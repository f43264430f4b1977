#include "enemies/enemy_stone.hpp"

#include "core/globalmanager.hpp"

namespace lf {

namespace {
// Armoured (trait 2), type 3; heavy armour drawn on top of the stage's. A fresh stone has
// no grown armour; stones taken again from the pool do.
constexpr WalkerKind kStone{.trait = 2,
                            .type = 3,
                            .firstArmourFrom = 15,
                            .firstArmourTo = 20,
                            .firstArmourGrown = false,
                            .reuseArmourFrom = 15,
                            .reuseArmourTo = 20};
}  // namespace

EnemyStone::EnemyStone() : EnemyWalker(kStone) {}

EnemyWalker::BaseValues EnemyStone::KindValues(const Globalmanager& gm) const {
    return {gm.stoneBaseHealth, gm.stoneBaseAttack, gm.stoneBaseSpeed, gm.stoneBaseExp,
            gm.stoneGrowDefend};
}

ObjectPool* EnemyStone::KindPool(EnemyManagerPool& pools) const {
    return pools.stonePool.get();
}

void EnemyStone::CountDeath(Globalmanager& gm) const {
    gm.stoneNum -= 1;
    gm.stoneDeathNum += 1;
}

}  // namespace lf
