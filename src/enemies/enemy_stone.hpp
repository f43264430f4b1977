// The stone golem: a slow, heavily armoured walker (physical hits are halved before armour).
#pragma once

#include "enemies/enemy.hpp"

namespace lf {

class EnemyStone : public Enemy {
public:
    EnemyStone();

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    void Movement();
    // The death ending, run by the death clip at its end.
    void Death();
    // The stats a spawner writes when it takes the stone from its pool.
    void ReuseStats();
};

}  // namespace lf
