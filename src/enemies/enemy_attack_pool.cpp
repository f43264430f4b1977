/*
 * Makes the two shot pools when its object is created, and only for the copy that holds the
 * instance; the parent transforms are looked up at the first frame.
 */
#include "enemies/enemy_attack_pool.hpp"

#include "platform/scene/game_object.hpp"

namespace lf {

void EnemyAttackPool::onCreate() {
    if (!claimInstance()) return;
    witchAttackPool = EnemyManagerPool::MakePool(*this, witchAttack, witchAttackParent);
    brideAttackPool = EnemyManagerPool::MakePool(*this, brideAttack, brideAttackParent);
}

void EnemyAttackPool::onFirstFrame() {
    witchAttackParent = transform().find("WitchAttackPool");
    brideAttackParent = transform().find("BrideAttackPool");
}

}  // namespace lf
