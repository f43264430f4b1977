/*
 * Carries a shot through search, chase, explosion and return. The search area and the explosion
 * both report to onSensorEnter, and isCheck and isAttack decide what an entry means. Frames handle
 * the lifetime and lost targets, physics steps move the shot, and a contact starts the explosion.
 * Every end passes through ReturnToPool, which must restore the searching state before the shot is
 * released.
 */
#include "player/role3_shot.hpp"

#include "core/globalmanager.hpp"
#include "enemies/enemy.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/point_light2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "player/player_controller.hpp"
#include "player/role_frame.hpp"

namespace lf {

Role3Shot::Role3Shot() {
    // The explosion clip calls this by name. Once isAttack is set the lifetime no longer counts,
    // so Boom is the only way back to the pool.
    registerOperation("Boom", [this] { Boom(); });
}

float Role3Shot::GlowRadius(float attackRange) {
    return attackRange >= 3.f ? 3.2f : attackRange + 0.2f;
}

void Role3Shot::onFirstFrame() {
    anim = gameObject().getComponent<Animator>();
    rb = gameObject().getComponent<Rigidbody2D>();
}

void Role3Shot::onFrame() {
    if (attackLight)
        if (PlayerController* p = Globalmanager::player)
            attackLight->radius = GlowRadius(p->attackRange);
    DestroyFire();
    CheckIstarget();
}

// An exploding shot neither times out nor looks for a new target: its clip ends it.
void Role3Shot::DestroyFire() {
    if (isAttack || targetObj.get()) return;
    timer += time().deltaTime();
    if (timer >= lifetime) ReturnToPool();
}

void Role3Shot::CheckIstarget() {
    // Taken (the handle was set) and gone (died back to its pool, or destroyed): search again.
    if (isAttack || !targetObj.scene || targetObj.get()) return;
    // Emptying the handle makes this restart run once per lost target.
    targetObj = {};
    if (checkBox) checkBox->setEnabled(true);
    isCheck = true;
    isMove = true;
}

void Role3Shot::onPhysicsStep() {
    Movement();
}

void Role3Shot::Movement() {
    if (!isMove || !rb) return;
    GameObject* target = targetObj.get();
    if (!target) {
        rb->setVelocity({moveSpeed * x_direction, rb->velocity().y});
        return;
    }
    Vec2 from = transform().position();
    Vec2 to = target->transform().position();
    Vec2 d = to - from;
    float dist = d.length();
    float step = moveSpeed * time().deltaTime();
    rb->setVelocity({});
    // The step is capped so the shot lands on the target instead of passing it: at speed 6 and a
    // 0.02 s step it moves 0.12, or the whole way if less is left.
    rb->movePosition(dist <= step || dist <= 0.f ? to : from + d * (step / dist));
}

void Role3Shot::onContactEnter(Collider2D& other) {
    if (!other.gameObject().compareTag("Enemy") || isAttack) return;
    isAttack = true;
    isMove = false;
    if (attackBox) attackBox->setEnabled(false);
    if (rb) rb->setVelocity({});
    if (anim) anim->setBool("attacking", true);
}

void Role3Shot::onSensorEnter(Collider2D& other) {
    GameObject& o = other.gameObject();
    if (!o.compareTag("Enemy")) return;
    // The first enemy found becomes the target. A shot that explodes while still searching passes
    // both tests, so that entry is taken as target and hurt as well.
    if (isCheck) {
        targetObj = o.ref();
        if (checkBox) checkBox->setEnabled(false);
        isCheck = false;
        if (rb) rb->setVelocity({});
        // A shot that later loses this target gets its full lifetime again.
        timer = 0.f;
    }
    if (isAttack)
        if (Enemy* enemy = o.getComponent<Enemy>()) {
            Hurt(*enemy);
            if (PlayerController* p = Globalmanager::player) roleLifeSteal(*p);
        }
}

void Role3Shot::Boom() {
    ReturnToPool();
}

void Role3Shot::ReturnToPool() {
    targetObj = {};
    isAttack = false;
    isCheck = true;
    isMove = true;
    timer = 0.f;
    // An area left grown would report enemies on the next flight, and the search would take one as
    // its target.
    if (boom) boom->setLocalScale({0.f, 0.f});
    if (checkBox) checkBox->setEnabled(true);
    if (attackBox) attackBox->setEnabled(true);
    if (anim) anim->setBool("attacking", false);
    if (rb) rb->setVelocity({});
    if (ReusePool<GameObject*>* pool = Pool())
        pool->release(&gameObject());
    else
        gameObject().destroy();
}

}  // namespace lf
