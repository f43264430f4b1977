/*
 * Carries one pooled fire from throw to release. Each frame adds to the flight clock, moves the
 * fire and hands it back when its lifetime is up; touching the player ends the flight early with
 * damage and a push. The heading is fixed on the first moving frame, and Destroy clears that mark
 * and the clock so the next throw aims afresh.
 */
#include "enemies/enemy_witch_attack.hpp"

#include "content/values/enemy_values.hpp"
#include "core/globalmanager.hpp"
#include "enemies/enemy_attack_pool.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "player/player_controller.hpp"

namespace lf {

namespace ev = enemy_values;

void EnemyWitch_attack::onFirstFrame() {
    target = nullptr;
    targetRef_ = {};
    if (PlayerController* p = Globalmanager::player) {
        target = &p->transform();
        targetRef_ = p->gameObject().ref();
    }
}

void EnemyWitch_attack::onFrame() {
    timer += time().deltaTime();
    Movement();
    if (timer >= ev::kWitchFireLifetime) Destroy();
}

void EnemyWitch_attack::Movement() {
    if (!isAttacking) {
        // With no live target, or one on the same spot, the direction is zero and the fire hangs
        // still until its time runs out. An offset of (3, 4) has length 5 and gives (0.6, 0.8).
        Vec2 v = target && targetRef_.get() ? target->position() - transform().position() : Vec2{};
        float len = v.length();
        attackDirection = len > 0.00001f ? v / len : Vec2{};
        isAttacking = true;
    }
    float dt = time().deltaTime();
    transform().translate({attackDirection.x * dt * moveSpeed, attackDirection.y * dt * moveSpeed});
}

void EnemyWitch_attack::Destroy() {
    isAttacking = false;
    timer = 0.f;
    EnemyManagerPool::Release(EnemyAttackPool::required().witchAttackPool.get(), gameObject());
}

void EnemyWitch_attack::onSensorEnter(Collider2D& other) {
    if (!other.compareTag("Player")) return;
    GameObject& po =
        other.attachedRigidbody() ? other.attachedRigidbody()->gameObject() : other.gameObject();
    PlayerController* p = other.gameObject().getComponent<PlayerController>();
    if (!p) p = po.getComponent<PlayerController>();
    if (!p) return;
    p->PlayerHurt(attackPower);
    // A fire at x 5 hitting a player at x 3 comes from the right, so the push is towards negative
    // x; vertical speed is kept.
    bool fromRight = transform().position().x > p->transform().position().x;
    if (!p->attacking) p->TurnTo(fromRight ? 1 : -1);
    if (p->rb)
        p->rb->setVelocity(
            {fromRight ? -ev::kWitchFirePush : ev::kWitchFirePush, p->rb->velocity().y});
    Destroy();
}

}  // namespace lf
