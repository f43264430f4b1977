#include "enemies/enemy_ghost.hpp"

#include "content/values/enemy_values.hpp"
#include "content/values/layers.hpp"
#include "core/enemy_kinds.hpp"
#include "core/globalmanager.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/scene/scene.hpp"
#include "player/player_controller.hpp"

namespace lf {

// An enemy is also made bare, without the run's manager, pools, recorder, skills and treasures
// (its tests do): the lookups of them are guarded.

namespace ev = enemy_values;

EnemyGhost::EnemyGhost() {
    registerOperation("Death", [this] { Death(); });
    registerOperation("EnemyHide", [this] { EnemyHide(); });
}

EnemyGhost::~EnemyGhost() = default;

void EnemyGhost::onFirstFrame() {
    BaseFirstFrame();
    enemyTrait = 0;
    enemyType = 2;
    WriteKindStats(EnemyKind::Ghost, 0, 2);
}

void EnemyGhost::ReuseStats() {
    WriteKindStats(EnemyKind::Ghost, 1, 3);
    injuryType = 0;
}

void EnemyGhost::onFrame() {
    BaseFrame();
}

void EnemyGhost::onPhysicsStep() {
    if (!IsDying() && !ishurt) Movement();
}

void EnemyGhost::Movement() {
    FaceTarget();
    StepTowardsTarget(speed * (1.f - speedDeBuff) * time().deltaTime() * addSpeed);
}

void EnemyGhost::EnemyHide() {
    addSpeed = 1.3f;
    scene().physics().setLayerCollision(layers::kEnemy, layers::kEnemy, false);
    ++hides_;
    startSequence(EnemyHideEnd());
}

TimedSequence EnemyGhost::EnemyHideEnd() {
    co_await waitSeconds(hideTime);
    // The first hide to end lets every enemy collide again, whatever else still hides.
    scene().physics().setLayerCollision(layers::kEnemy, layers::kEnemy, true);
    addSpeed = 1.f;
    if (hides_ > 0) --hides_;
}

void EnemyGhost::EndHides() {
    if (hides_ == 0) return;
    hides_ = 0;
    addSpeed = 1.f;
    scene().physics().setLayerCollision(layers::kEnemy, layers::kEnemy, true);
}

void EnemyGhost::onActiveChanged(bool active) {
    Behaviour::onActiveChanged(active);  // stops the hide's end with the rest
    if (!active) {
        // A ghost that goes back to its pool mid-hide would otherwise leave the crowd
        // passing through itself for the rest of the run, and a ghost that leaves next to
        // the player would leave the danger sign up (its sensor's exit is not delivered to
        // an inactive object).
        EndHides();
        HideDangerSign();
    }
}

void EnemyGhost::onDestroy() {
    EndHides();
    HideDangerSign();
}

void EnemyGhost::onSensorStay(Collider2D& other) {
    if (!other.compareTag("Player")) return;
    PlayerController* p = Globalmanager::player;
    if (p && p->playerDangerCheck) {
        p->playerDangerCheck->setActive(true);
        showsDanger_ = true;
    }
}

void EnemyGhost::onSensorExit(Collider2D& other) {
    if (!other.compareTag("Player")) return;
    PlayerController* p = Globalmanager::player;
    if (p && p->playerDangerCheck) p->playerDangerCheck->setActive(false);
    showsDanger_ = false;
}

void EnemyGhost::HideDangerSign() {
    if (!showsDanger_) return;
    showsDanger_ = false;
    PlayerController* p = Globalmanager::player;
    if (p && p->playerDangerCheck && !p->playerDangerCheck->isGone())
        p->playerDangerCheck->setActive(false);
}

void EnemyGhost::Death() {
    PooledDeath(&EnemyManagerPool::ghostPool, EnemyKind::Ghost);
}

}  // namespace lf
