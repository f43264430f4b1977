/*
 * Needs no live player to hurt an enemy: the power and the source both travel on the shot itself.
 */
#include "player/player03_pet_attack.hpp"

#include "enemies/enemy.hpp"
#include "player/player_attack_pool.hpp"

namespace lf {

void Player03_petAttack::Hurt(Enemy& enemy) {
    enemy.EnemyHurt(attackPower, 1, source);
}

ReusePool<GameObject*>* Player03_petAttack::Pool() const {
    return PlayerAttackPool::required().playerPetAttackPool.get();
}

}  // namespace lf
