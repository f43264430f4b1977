#include "enemies/enemy_stone.hpp"

#include "core/enemy_kinds.hpp"

namespace lf {

namespace {
// Armoured (trait 2), type 3; heavy armour drawn on top of the stage's. A fresh stone has
// no grown armour; stones taken again from the pool do.
constexpr WalkerKind kStone{.kind = EnemyKind::Stone,
                            .pool = &EnemyManagerPool::stonePool,
                            .trait = 2,
                            .type = 3,
                            .firstArmourFrom = 15,
                            .firstArmourTo = 20,
                            .firstArmourGrown = false,
                            .reuseArmourFrom = 15,
                            .reuseArmourTo = 20};
}  // namespace

EnemyStone::EnemyStone() : EnemyWalker(kStone) {}

}  // namespace lf
