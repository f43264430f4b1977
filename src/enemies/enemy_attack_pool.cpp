#include "enemies/enemy_attack_pool.hpp"

#include "platform/scene/game_object.hpp"

namespace lf {

EnemyAttackPool* EnemyAttackPool::instance = nullptr;

EnemyAttackPool::~EnemyAttackPool() {
    if (instance == this) instance = nullptr;
}

void EnemyAttackPool::onCreate() {
    if (instance && instance != this) {
        gameObject().destroy();
        return;
    }
    instance = this;
    witchAttackPool = EnemyManagerPool::MakePool(*this, witchAttack, witchAttackParent);
    brideAttackPool = EnemyManagerPool::MakePool(*this, brideAttack, brideAttackParent);
}

void EnemyAttackPool::onFirstFrame() {
    witchAttackParent = transform().find("WitchAttackPool");
    brideAttackParent = transform().find("BrideAttackPool");
}

}  // namespace lf
