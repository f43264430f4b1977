/*
 * Carries one pooled fire along a straight line each frame and gives it back to the bride pool
 * when its time runs out or it touches the player, who is then hurt, turned towards the fire
 * unless attacking, and pushed away from it.
 */
#include "enemies/enemy_bride_attack.hpp"

#include "enemies/enemy_attack_pool.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"
#include "player/player_controller.hpp"

namespace lf {

void EnemyBride_attack::onFrame() {
    timer += time().deltaTime();
    Movement();
    if (timer >= lifetime) Destroy();
}

void EnemyBride_attack::Movement() {
    float dt = time().deltaTime();
    transform().translate({attackDirection.x * dt * moveSpeed, attackDirection.y * dt * moveSpeed});
}

void EnemyBride_attack::Destroy() {
    // The object flies again later, so a leftover timer would cut its next flight short.
    timer = 0.f;
    EnemyManagerPool::Release(EnemyAttackPool::required().brideAttackPool.get(), gameObject());
}

void EnemyBride_attack::onSensorEnter(Collider2D& other) {
    if (!other.compareTag("Player")) return;
    PlayerController* p = other.gameObject().getComponent<PlayerController>();
    if (!p && other.attachedRigidbody())
        p = other.attachedRigidbody()->gameObject().getComponent<PlayerController>();
    if (!p) return;
    p->PlayerHurt(attackPower);
    bool fromRight = transform().position().x > p->transform().position().x;
    if (!p->attacking) p->TurnTo(fromRight ? 1 : -1);
    // Vertical speed is kept; a fire at exactly the player's x counts as left and pushes right.
    if (p->rb) p->rb->setVelocity({fromRight ? -push : push, p->rb->velocity().y});
    Destroy();
}

}  // namespace lf
