/*
 * Spawns the four pooled enemy kinds around this object. Each frame a kind must pass its start
 * time and live cap, and ghosts also need night, before its timer advances, so a blocked kind
 * keeps its partial wait. When the timer fills, an object is taken from the kind's pool, placed,
 * given its stats and counted towards the cap.
 */
#include "enemies/enemy_point.hpp"

#include "core/enemy_kinds.hpp"
#include "core/globalmanager.hpp"
#include "enemies/enemy.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "platform/anim/animator.hpp"
#include "platform/os/random.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"

namespace lf {

namespace {
ObjectPool* poolOf(Enemy::KindPool which) {
    return (EnemyManagerPool::required().*which).get();
}

// The kind's spawn start has come and fewer than its cap are alive.
bool mayMake(const Globalmanager& gm, EnemyKind kind) {
    const EnemyKindFields& k = enemyKind(kind);
    return gm.*k.time2 >= gm.*k.generatingNode && gm.*k.num < gm.*k.numMax;
}
}  // namespace

void EnemyPoint::onFrame() {
    const Globalmanager& gm = Globalmanager::required();
    if (mayMake(gm, EnemyKind::Zombie)) GenerateZombie();
    if (mayMake(gm, EnemyKind::Witch)) GenerateWitch();
    if (mayMake(gm, EnemyKind::Ghost) && IsNight()) GenerateGhost();
    if (mayMake(gm, EnemyKind::Stone)) GenerateStone();
}

bool EnemyPoint::IsNight() {
    Globalmanager* gm = &Globalmanager::required();
    if (!gm->sceneTimeManager) return false;
    // The animator is looked up again only when the manager's sky object changes, not on every
    // call.
    if (gm->sceneTimeManager != sky_) {
        sky_ = gm->sceneTimeManager;
        skyAnim_ = sky_->getComponent<Animator>();
    }
    return skyAnim_ && !skyAnim_->getBool("sun_up");
}

GameObject* EnemyPoint::Generate(float& timer, float interval, ObjectPool* pool) {
    timer += time().deltaTime();
    if (timer < interval) return nullptr;
    randomPoint = {random().range(-2.f, 2.f), random().range(-2.f, 2.f)};
    GameObject* o = pool ? pool->get() : nullptr;
    if (o) o->transform().setPosition(transform().position() + randomPoint);
    // Restarts even when the pool gave nothing, so the next try waits a full interval.
    timer = 0.f;
    return o;
}

void EnemyPoint::GenerateZombie() {
    GenerateKind(EnemyKind::Zombie, timer1, zombieTime, &EnemyManagerPool::zombiePool);
}

void EnemyPoint::GenerateWitch() {
    GenerateKind(EnemyKind::Witch, timer2, witchTime, &EnemyManagerPool::witchPool);
}

void EnemyPoint::GenerateGhost() {
    GenerateKind(EnemyKind::Ghost, timer3, ghostTime, &EnemyManagerPool::ghostPool);
}

void EnemyPoint::GenerateStone() {
    GenerateKind(EnemyKind::Stone, timer4, stoneTime, &EnemyManagerPool::stonePool);
}

void EnemyPoint::GenerateKind(EnemyKind kind, float& timer, float kindTime, Enemy::KindPool pool) {
    Globalmanager& gm = Globalmanager::required();
    // With kindTime 6 and speed 2 the wait is 6 / 2 + 1 = 4 seconds; the added second stops a high
    // speed from spawning every frame.
    float interval = kindTime / gm.enemyGenerateSpeed + 1.f;
    if (GameObject* o = Generate(timer, interval, poolOf(pool))) {
        if (auto* e = o->getComponent<Enemy>()) e->ReuseStats();
        // Raised only when an object came out, as onFrame compares this count with the cap.
        gm.*enemyKind(kind).num += 1;
    }
}

}  // namespace lf
