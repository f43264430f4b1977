// One fire of the bride's ring: flies straight along the direction the bride gives it,
// hurts and pushes the player on touching it, and goes back to its pool on a hit or after
// its lifetime.
#pragma once

#include "platform/scene/behaviour.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class EnemyBride_attack : public Behaviour {
public:
    Vec2 attackDirection;     // unit direction, set by the bride
    float attackPower = 0.f;  // set by the bride, night bonus included
    float moveSpeed = 2.f;    // units per second
    float timer = 0.f;        // seconds of this flight
    float lifetime = 5.f;     // seconds before it goes back unspent
    float push = 5.f;         // speed the player is pushed away at on a hit

    void onFrame() override;
    void onSensorEnter(Collider2D& other) override;

    void Movement();
    // Back to the pool.
    void Destroy();
};

}  // namespace lf
