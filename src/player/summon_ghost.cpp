/*
 * Moves a ghost after the player on physics steps and, on frames, refreshes its power and speed
 * and times its pooled shots. Sensor contact with the player switches isMove, which Movement
 * reads; Movement in turn sets the x_direction that Attack hands to a shot. playerRef_ is checked
 * before the stored player transform is used.
 */
#include "player/summon_ghost.hpp"

#include "core/globalmanager.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/pool/reuse_pool.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "player/player03_pet_attack.hpp"
#include "player/player_attack_pool.hpp"
#include "player/player_controller.hpp"
#include "player/role3_shot.hpp"

namespace lf {

// A player is also made bare, without the run manager, menus, skills, buttons and pools (its
// tests do): the lookups of them are guarded.

void SummonGhost::onFirstFrame() {
    if (PlayerController* p = Globalmanager::player) {
        player = &p->transform();
        playerRef_ = p->gameObject().ref();
    }
}

void SummonGhost::onFrame() {
    PlayerController* p = Globalmanager::player;
    if (!p || !playerRef_.get()) return;
    // Set before Attack, so a shot fired in this frame carries the power of the current level.
    attackPower = static_cast<float>(PowerAt(p->level));
    speed = p->speed * 0.75f;
    Attack();
}

void SummonGhost::Attack() {
    PlayerController* p = Globalmanager::player;
    if (!p) return;
    attackTimer += time().deltaTime();
    // With attackTiming 2, a petAttackSpeed of 1 waits 3 seconds and one of 2 waits 2 seconds; the
    // added second is not shortened by attack speed.
    if (attackTimer < attackTiming / p->petAttackSpeed + 1.f) return;
    PlayerAttackPool* pools = PlayerAttackPool::instance;
    if (pools && pools->playerPetAttackPool)
        if (GameObject* shot = pools->playerPetAttackPool->get()) {
            shot->transform().setPosition(attackPosition ? attackPosition->position()
                                                         : transform().position());
            if (auto* s = shot->getComponent<Role3Shot>()) {
                s->attackPower = attackPower;
                s->x_direction = static_cast<float>(x_direction);
                if (auto* pet = dynamic_cast<Player03_petAttack*>(s)) pet->source = ShotSource();
            }
        }
    // Restarts even when no pool or shot was to be had, so the next try comes after a full wait.
    attackTimer = 0.f;
}

void SummonGhost::onPhysicsStep() {
    Movement();
}

void SummonGhost::Movement() {
    if (!player || !playerRef_.get()) return;
    Vec2 from = transform().position();
    Vec2 to = player->position();
    if (isMove) {
        Vec2 d = to - from;
        float dist = d.length();
        float step = speed * time().deltaTime();
        // Landing on the player when the step would reach it avoids overshooting and keeps a zero
        // distance out of the division.
        transform().setPosition(dist <= step || dist <= 0.f ? to : from + d * (step / dist));
    }
    // Facing is updated while waiting too; an equal x counts as facing left.
    x_direction = transform().position().x < to.x ? 1 : -1;
    transform().setLocalScale({static_cast<float>(x_direction), 1.f});
}

void SummonGhost::onSensorEnter(Collider2D& other) {
    if (other.gameObject().compareTag("Player")) isMove = false;
}

void SummonGhost::onSensorExit(Collider2D& other) {
    if (other.gameObject().compareTag("Player")) isMove = true;
}

}  // namespace lf
