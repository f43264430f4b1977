// What role 3's two kinds of ghost share: they follow the player and wait beside it (a
// sensor area that meets the player), face it, and shoot a pet shot every
// attackTiming / petAttackSpeed + 1 seconds whether or not an enemy is near. Their power and
// speed follow the player's level and speed every frame.
#pragma once

#include "core/hit_source.hpp"
#include "platform/scene/behaviour.hpp"
#include "platform/scene/handle.hpp"

namespace lf {

class Transform;

class SummonGhost : public Behaviour {
public:
    Transform* attackPosition = nullptr;  // where its shots appear (a child)
    Transform* player = nullptr;          // the player, taken at the first frame
    float attackPower = 0.f;              // of its shots, refreshed every frame
    float speed = 0.f;                    // units per second, refreshed every frame
    float attackTimer = 0.f;              // seconds since its last shot
    float attackTiming = 2.f;             // base pause between shots
    int x_direction = 1;                  // faces the player
    bool isMove = true;                   // walks toward the player

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onSensorEnter(Collider2D& other) override;
    void onSensorExit(Collider2D& other) override;

    void Attack();
    void Movement();

protected:
    // The power of its shots at the player's level (integer arithmetic).
    virtual int PowerAt(int level) const = 0;
    // Whom its shots' hits are credited to in the run's record.
    virtual HitSource ShotSource() const { return HitSource::Ghosts; }

private:
    ObjectRef playerRef_;
};

}  // namespace lf
