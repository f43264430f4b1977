/*
 * Starts and ends the lives of pooled skill objects. A fresh object passes through onCreate and
 * onFirstFrame, a reused one through BeginLife and a direct call of Started, and both ways note
 * the frame the life began.
 */
#include "skills/skill_object.hpp"

#include "enemies/enemy.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

void SkillObject::onCreate() {
    spawnFrame_ = time().frameCount();
    Spawned();
}

void SkillObject::onFirstFrame() {
    Started();
}

void SkillObject::BeginLife() {
    spawnFrame_ = time().frameCount();
    Spawned();
}

bool SkillObject::SpawnedThisFrame() const {
    return spawnFrame_ == time().frameCount();
}

void SkillObject::Vanish() {
    GameObject& o = gameObject();
    if (o.isDestroyed() || !o.activeInHierarchy()) return;  // this life already ended
    // Recycle also returns false for an object already idle in its pool, and destroy would then
    // kill it there; the activity test above turns such repeated calls away.
    if (SkillUseControl::required().Recycle(o, origin)) return;
    o.destroy();
}

Enemy* SkillObject::EnemyOf(Collider2D& other) {
    if (!other.compareTag("Enemy")) return nullptr;
    GameObject& o = other.gameObject();
    if (auto* e = o.getComponent<Enemy>()) return e;
    // A collider on a child of the enemy's body.
    if (Rigidbody2D* rb = other.attachedRigidbody())
        if (auto* e = rb->gameObject().getComponent<Enemy>()) return e;
    return nullptr;
}

}  // namespace lf
