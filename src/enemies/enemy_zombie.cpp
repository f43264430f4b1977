#include "enemies/enemy_zombie.hpp"

#include "core/enemy_kinds.hpp"

namespace lf {

namespace {
// Plain (trait 0), type 1; a little armour drawn on top of the stage's, fresh or reused.
constexpr WalkerKind kZombie{.kind = EnemyKind::Zombie,
                             .pool = &EnemyManagerPool::zombiePool,
                             .trait = 0,
                             .type = 1,
                             .firstArmourFrom = 1,
                             .firstArmourTo = 3,
                             .firstArmourGrown = true,
                             .reuseArmourFrom = 0,
                             .reuseArmourTo = 2};
}  // namespace

EnemyZombie::EnemyZombie() : EnemyWalker(kZombie) {}

}  // namespace lf
