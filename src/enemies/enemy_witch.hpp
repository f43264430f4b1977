// The witch: the ranged kind. She walks at the player until it comes into her attack area,
// then stands, keeps facing it and throws fire at a fixed rate. Spell-resistant.
#pragma once

#include "enemies/enemy.hpp"

namespace lf {

class HurtShader;

class EnemyWitch : public Enemy {
public:
    bool isAttacking = false;  // the player is inside the attack area
    float timer = 0.f;         // seconds gathered towards the next throw
    float attackSpeed = 2.f;   // seconds between throws

    EnemyWitch();

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onSensorEnter(Collider2D& other) override;
    void onSensorExit(Collider2D& other) override;

    void Movement();
    void Attack();
    // The death ending, run by the death clip at its end.
    void Death();
    // The stats a spawner writes when it takes the witch from its pool.
    void ReuseStats() override;

protected:
    void onActiveChanged(bool active) override;

private:
    lf::HurtShader* look_ = nullptr;  // the look (the class, not the base step)
};

}  // namespace lf
