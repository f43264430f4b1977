/*
 * Keeps the counter-attack box on the player's position and turns each enemy entering its sensor
 * into a hit worked out from the player's stats at that moment. PlayerHurt finds the box through
 * the run manager's pointer and starts the burst; Boom, registered by name, ends it.
 */
#include "player/player_attack_defend.hpp"

#include "core/globalmanager.hpp"
#include "enemies/enemy.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/game_object.hpp"
#include "player/player_controller.hpp"

namespace lf {

// The run manager goes before this box when the scene is torn down, and the box is also
// made bare (its tests do).
PlayerAttackDefend::~PlayerAttackDefend() {
    if (Globalmanager::instance && Globalmanager::instance->attackDefendBox == this)
        Globalmanager::instance->attackDefendBox = nullptr;
}

void PlayerAttackDefend::Register() {
    // The first box keeps the place, so a second one neither replaces it nor, when destroyed,
    // clears it.
    if (Globalmanager::instance && !Globalmanager::instance->attackDefendBox)
        Globalmanager::instance->attackDefendBox = this;
}

void PlayerAttackDefend::onCreate() {
    registerOperation("Boom", [this] { Boom(); });
    Register();
}

void PlayerAttackDefend::onFirstFrame() {
    anim = gameObject().getComponent<Animator>();
    // Tried again for a box created before the run manager existed.
    Register();
}

void PlayerAttackDefend::onFrame() {
    if (PlayerController* p = Globalmanager::player)
        transform().setPosition(p->transform().position());
}

float PlayerAttackDefend::Damage(float defend, float attackDefend) {
    float d = defend * attackDefend;
    // Armour 10 with bonus 0.5 deals 5; armour 4 with bonus 0.1 gives 0.4, raised to 1.
    return d >= 1.f ? d : 1.f;
}

void PlayerAttackDefend::onSensorEnter(Collider2D& other) {
    if (!other.compareTag("Enemy")) return;
    PlayerController* p = Globalmanager::player;
    if (!p) return;
    Enemy* enemy = other.gameObject().getComponent<Enemy>();
    // The collider may sit on another object than the Enemy component, so its rigidbody's object
    // is tried next.
    if (!enemy && other.attachedRigidbody())
        enemy = other.attachedRigidbody()->gameObject().getComponent<Enemy>();
    if (enemy) enemy->EnemyHurt(Damage(p->defend, p->attackDefend), 5, HitSource::CounterAttack);
}

void PlayerAttackDefend::Boom() {
    if (anim) anim->setBool("attacking", false);
}

}  // namespace lf
