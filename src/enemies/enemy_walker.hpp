// The base of the kinds that only walk straight at the player and hurt it by contact (the
// zombie, the stone): the kind's constants and starting stats, the walk, the death ending
// that gives the object back to its pool. A kind names its row of the kinds' table
// (core/enemy_kinds.hpp) and its pool among the run's pools.
#pragma once

#include "enemies/enemy.hpp"
#include "enemies/enemy_manager_pool.hpp"

namespace lf {

// What a walker kind is, as constants.
struct WalkerKind {
    // Its fields in the run manager (base stats, counts) and its pool among the run's pools.
    EnemyKind kind;
    Enemy::KindPool pool;
    int trait;
    int type;
    // Armour drawn whole from..to (both included) on top of the stage's grown armour, at the
    // first frame and each time a spawner takes the walker again from its pool. A kind may
    // start fresh without the grown part.
    int firstArmourFrom;
    int firstArmourTo;
    bool firstArmourGrown;
    int reuseArmourFrom;
    int reuseArmourTo;
};

class EnemyWalker : public Enemy {
public:
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    // Faces the player and steps toward it at the speed left by slows.
    void Movement();
    // The death ending, run by the death clip at its end (PooledDeath).
    void Death();
    // The stats a spawner writes when it takes the walker from its pool.
    void ReuseStats() override;

protected:
    explicit EnemyWalker(const WalkerKind& kind);

private:
    WalkerKind kind_;
};

}  // namespace lf
