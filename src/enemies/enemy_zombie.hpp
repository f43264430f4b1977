// The zombie: the common walker, hopping straight at the player and hurting it by contact.
#pragma once

#include "enemies/enemy.hpp"

namespace lf {

class EnemyZombie : public Enemy {
public:
    EnemyZombie();

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    void Movement();
    // The death ending, run by the death clip at its end.
    void Death();
    // The stats a spawner writes when it takes the zombie from its pool.
    void ReuseStats();
};

}  // namespace lf
