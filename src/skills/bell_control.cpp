#include "skills/bell_control.hpp"

#include "enemies/enemy.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

BellControl::BellControl() {
    // The wave animation's moments: a wave goes out, and dies away before the next.
    registerOperation("WaveOpen", [this] {
        if (coll) coll->setEnabled(true);
    });
    registerOperation("WaveClose", [this] {
        if (coll) coll->setEnabled(false);
    });
}

void BellControl::Spawned() {
    timer = 0.f;
    if (coll) coll->setEnabled(true);  // the first wave goes out at once
}

void BellControl::Started() {
    SkillUseControl& s = SkillUseControl::required();
    center = s.playerPos;
    coll = gameObject().getComponent<Collider2D>();
    anim = gameObject().getComponent<Animator>();
    // The reach is fixed for the bell's life: a later upgrade makes the next bell larger.
    float range = s.bellRange;
    transform().setLocalScale({range, range});
    Movement();
}

void BellControl::onFrame() {
    if (SpawnedThisFrame()) return;
    Movement();
    DestroyBell();
}

void BellControl::Movement() {
    if (center && SkillUseControl::Player()) transform().setPosition(center->position());
}

void BellControl::DestroyBell() {
    timer += time().deltaTime();
    float life = SkillUseControl::required().belling;
    if (timer >= life) Vanish();
}

void BellControl::onSensorEnter(Collider2D& other) {
    Enemy* e = EnemyOf(other);
    if (e) e->EnemyHurt(SkillUseControl::required().bellEffectPower, 4, HitSource::Bell);
}

}  // namespace lf
