// The base of the kinds that only walk straight at the player and hurt it by contact (the
// zombie, the stone): the kind's constants and starting stats, the walk, the death ending
// that gives the object back to its pool. A kind names its own run-manager fields and pool.
#pragma once

#include "enemies/enemy.hpp"
#include "enemies/enemy_manager_pool.hpp"

namespace lf {

class Globalmanager;

// What a walker kind is, as constants.
struct WalkerKind {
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
    // The death ending, run by the death clip at its end: once per life, the kill's
    // bookkeeping, back to the kind's pool, the collider on for the next life, the kind's
    // counts.
    void Death();
    // The stats a spawner writes when it takes the walker from its pool.
    void ReuseStats();

protected:
    explicit EnemyWalker(const WalkerKind& kind);

    // The kind's base values in the run manager.
    struct BaseValues {
        float health;
        float attack;
        float speed;
        float exp;
        float growDefend;
    };
    virtual BaseValues KindValues(const Globalmanager& gm) const = 0;
    // The kind's pool among the run's pools.
    virtual ObjectPool* KindPool(EnemyManagerPool& pools) const = 0;
    // One of the kind has died: the run manager's counts.
    virtual void CountDeath(Globalmanager& gm) const = 0;

private:
    void WriteKindStats(int armourFrom, int armourTo, bool grown);

    WalkerKind kind_;
};

}  // namespace lf
