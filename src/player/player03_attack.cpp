/*
 * Gives the shot base the two things that set this shot apart: what an explosion deals to an enemy
 * and which pool it belongs to.
 */
#include "player/player03_attack.hpp"

#include "core/globalmanager.hpp"
#include "enemies/enemy.hpp"
#include "player/player_attack_pool.hpp"
#include "player/player_controller.hpp"
#include "player/role_frame.hpp"

namespace lf {

void Player03_attack::Hurt(Enemy& enemy) {
    PlayerController* p = Globalmanager::player;
    // With no live player the shot still hurts, with its own attackPower.
    if (p && roleTreasure(*p) == 0)
        enemy.EnemyHurt(roleTreasurePower(), 6, HitSource::RoleAttack);
    else
        enemy.EnemyHurt(attackPower, 1, HitSource::RoleAttack);
}

ReusePool<GameObject*>* Player03_attack::Pool() const {
    return PlayerAttackPool::required().playerAttackPool.get();
}

}  // namespace lf
