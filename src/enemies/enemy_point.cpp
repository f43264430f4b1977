#include "enemies/enemy_point.hpp"

#include "core/enemy_kinds.hpp"
#include "core/globalmanager.hpp"
#include "enemies/enemy_ghost.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "enemies/enemy_stone.hpp"
#include "enemies/enemy_witch.hpp"
#include "enemies/enemy_zombie.hpp"
#include "platform/anim/animator.hpp"
#include "platform/os/random.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"

namespace lf {

namespace {
ObjectPool* poolOf(std::unique_ptr<ObjectPool> EnemyManagerPool::*which) {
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
    timer = 0.f;
    return o;
}

void EnemyPoint::GenerateZombie() {
    Globalmanager& gm = Globalmanager::required();
    float interval = zombieTime / gm.enemyGenerateSpeed + 1.f;
    if (GameObject* o = Generate(timer1, interval, poolOf(&EnemyManagerPool::zombiePool))) {
        if (auto* e = o->getComponent<EnemyZombie>()) e->ReuseStats();
        gm.zombieNum += 1;
    }
}

void EnemyPoint::GenerateWitch() {
    Globalmanager& gm = Globalmanager::required();
    float interval = witchTime / gm.enemyGenerateSpeed + 1.f;
    if (GameObject* o = Generate(timer2, interval, poolOf(&EnemyManagerPool::witchPool))) {
        if (auto* e = o->getComponent<EnemyWitch>()) e->ReuseStats();
        gm.witchNum += 1;
    }
}

void EnemyPoint::GenerateGhost() {
    Globalmanager& gm = Globalmanager::required();
    float interval = ghostTime / gm.enemyGenerateSpeed + 1.f;
    if (GameObject* o = Generate(timer3, interval, poolOf(&EnemyManagerPool::ghostPool))) {
        if (auto* e = o->getComponent<EnemyGhost>()) e->ReuseStats();
        gm.ghostNum += 1;
    }
}

void EnemyPoint::GenerateStone() {
    Globalmanager& gm = Globalmanager::required();
    float interval = stoneTime / gm.enemyGenerateSpeed + 1.f;
    if (GameObject* o = Generate(timer4, interval, poolOf(&EnemyManagerPool::stonePool))) {
        if (auto* e = o->getComponent<EnemyStone>()) e->ReuseStats();
        gm.stoneNum += 1;
    }
}

}  // namespace lf
