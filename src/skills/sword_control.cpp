#include "skills/sword_control.hpp"

#include "enemies/enemy.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"
#include "player/player_controller.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

void SwordControl::Spawned() {
    PlayerController* p = SkillUseControl::Player();
    // The first sword of a volley flies the way the player faces, the next one the other way.
    faceright = SkillUseControl::required().swordDirection * (p ? p->x_direction : 1);
    timer = 0.f;
    // The markers are read at scale 1: a sword taken again from its pool may still be mirrored.
    transform().setLocalScale({1.f, 1.f});
    if (copperSword_rb) copperSword_rb->setVelocity({});
}

void SwordControl::Started() {
    copperSword_rb = gameObject().getComponent<Rigidbody2D>();
    right_X = rightPoint ? rightPoint->transform().position().x : transform().position().x;
    left_X = leftPoint ? leftPoint->transform().position().x : transform().position().x;
    // The markers carry nothing but their place; they stay (unused) for the sword's next life.
    Face(faceright == -1 ? -1 : 1);
}

void SwordControl::Face(int way) {
    float range = SkillUseControl::required().swordRange;
    transform().setLocalScale({way == 1 ? range : -range, range});
}

void SwordControl::onFrame() {
    if (SpawnedThisFrame()) return;
    DestroySword();
}

void SwordControl::DestroySword() {
    timer += time().deltaTime();
    float life = SkillUseControl::required().swordFlyingTime;
    if (timer >= life) Vanish();
}

void SwordControl::onPhysicsStep() {
    Movement();
}

void SwordControl::Movement() {
    SkillUseControl* s = &SkillUseControl::required();
    if (!copperSword_rb) return;
    const float x = transform().position().x;
    if (faceright == 1) {
        if (x > right_X) {
            Face(-1);
            faceright = -1;
        }
        if (x < right_X) copperSword_rb->setVelocity({s->swordSpeed, 0.f});
    }
    if (faceright == -1) {
        if (x < left_X) {
            Face(1);
            faceright = 1;
        }
        if (x > left_X) copperSword_rb->setVelocity({-s->swordSpeed, 0.f});
    }
}

void SwordControl::onSensorEnter(Collider2D& other) {
    Enemy* e = EnemyOf(other);
    if (!e) return;
    PlayerController* p = SkillUseControl::Player();
    e->EnemyHurt(SkillUseControl::required().swordAttackPower + (p ? p->magicPower : 0.f), 2,
                 HitSource::Sword);
}

}  // namespace lf
