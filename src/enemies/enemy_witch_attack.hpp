// The witch's fire: flies straight at the spot where the player stood when it set off,
// hurts and pushes the player on touching it, and goes back to its pool on a hit or after
// five seconds of flight.
#pragma once

#include "platform/scene/behaviour.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class Transform;

class EnemyWitch_attack : public Behaviour {
public:
    Transform* target = nullptr;  // the player, taken at the fire's first frame
    Vec2 attackDirection;         // unit direction of flight, fixed at the first flight frame
    float attackPower = 0.f;      // set by the witch at each throw
    float moveSpeed = 3.5f;       // units per second
    bool isAttacking = false;     // the direction has been fixed for this flight
    float timer = 0.f;            // seconds of this flight

    void onFirstFrame() override;
    void onFrame() override;
    void onSensorEnter(Collider2D& other) override;

    void Movement();
    // Back to the pool, ready to aim afresh at the next throw.
    void Destroy();

private:
    ObjectRef targetRef_;
};

}  // namespace lf
