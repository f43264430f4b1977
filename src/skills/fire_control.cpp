#include "skills/fire_control.hpp"

#include "content/values/skill_values.hpp"
#include "enemies/enemy.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "player/player_controller.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

namespace sv = skill_values;

void FireControl::Spawned() {
    PlayerController* p = SkillUseControl::Player();
    x_direction =
        static_cast<float>((p ? p->x_direction : 1) * SkillUseControl::required().fireDirection);
    if (!rb) rb = gameObject().getComponent<Rigidbody2D>();
    if (!anim) anim = gameObject().getComponent<Animator>();
    // A new flight: the state the template starts from.
    targetObj = nullptr;
    target_ = {};
    isTarget = false;
    isMove = true;
    isBoom = false;
    isburn = false;
    timer = 0.f;
    if (rb) rb->setVelocity({});
    if (box1) box1->setEnabled(true);
    if (box2) box2->setEnabled(false);
    if (box3) box3->setEnabled(true);
}

bool FireControl::TargetLive() const {
    GameObject* t = target_.get();
    return isTarget && t && t == targetObj && t->activeInHierarchy();
}

void FireControl::onFrame() {
    if (SpawnedThisFrame()) return;
    DestroyFire();
    if (!gameObject().activeInHierarchy() || gameObject().isDestroyed()) return;
    CheckIstarget();
}

void FireControl::DestroyFire() {
    const float dt = time().deltaTime();
    if (!isTarget) {
        timer += dt;
        if (timer >= sv::kFireFlyLife) {
            BurnOut();
            return;
        }
    }
    if (isBoom) {
        timer += dt;
        if (timer >= sv::kFireBurnLife) BurnOut();
    }
}

void FireControl::BurnOut() {
    // Switching the area off while the talisman is still in play tells it who was inside.
    if (box2) box2->setEnabled(false);
    isburn = false;
    Vanish();
}

void FireControl::CheckIstarget() {
    if (isBoom || !isTarget || TargetLive()) return;
    // The target died (back in its pool, or destroyed): fly straight on and seek again.
    targetObj = nullptr;
    target_ = {};
    if (box3) box3->setEnabled(true);
    isTarget = false;
}

void FireControl::onPhysicsStep() {
    Movement();
}

void FireControl::Movement() {
    if (!isMove || !rb) return;
    const float speed = SkillUseControl::required().fireSpeed;
    if (!TargetLive()) {
        rb->setVelocity({x_direction * speed, rb->velocity().y});
        return;
    }
    Vec2 from = transform().position();
    Vec2 to = targetObj->transform().position();
    Vec2 d = to - from;
    float step = speed * time().deltaTime();
    float len = d.length();
    transform().setPosition(len <= step ? to : from + d * (step / len));
}

void FireControl::onSensorEnter(Collider2D& other) {
    Enemy* e = EnemyOf(other);
    if (!e) return;
    if (!isBoom) {
        targetObj = &e->gameObject();
        target_ = targetObj->ref();
        isTarget = true;
        if (rb) rb->setVelocity({});
        if (box3) box3->setEnabled(false);
        timer = 0.f;
    }
    if (isburn) {
        PlayerController* p = SkillUseControl::Player();
        e->EnemyHurt(SkillUseControl::required().fireAttackPower + (p ? p->magicPower : 0.f), 3,
                     HitSource::Fire);
    }
}

void FireControl::onContactEnter(Collider2D& other) {
    if (isBoom || !EnemyOf(other)) return;
    isMove = false;
    isBoom = true;
    if (rb) rb->setVelocity({});
    if (box1) box1->setEnabled(false);
    // The seek area has done its work: only the burn area may set enemies burning. It goes
    // before the fire is lit, so the enemies it lets go are not told to stop burning.
    if (box3) box3->setEnabled(false);
    isburn = true;
    if (box2) box2->setEnabled(true);
    if (anim) anim->setBool("boom", true);
}

void FireControl::onSensorExit(Collider2D& other) {
    if (!isburn) return;
    if (Enemy* e = EnemyOf(other)) {
        e->ishurting = false;
        e->timer1 = 0.f;
    }
}

}  // namespace lf
