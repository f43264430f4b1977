// The ghost: a night walker. Its float clip makes it hide now and then: faster for a while,
// and passing through the other enemies (the enemy layer stops colliding with itself, for
// every enemy, until the hide ends). Near the player it shows the player's danger sign.
#pragma once

#include "enemies/enemy.hpp"

namespace lf {

class EnemyGhost : public Enemy {
public:
    float hideTime = 1.2f;  // seconds a hide lasts
    float addSpeed = 1.f;   // speed factor: 1.3 while hiding

    EnemyGhost();
    ~EnemyGhost() override;

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onSensorStay(Collider2D& other) override;
    void onSensorExit(Collider2D& other) override;
    void onDestroy() override;

    void Movement();
    // Run by the float clip: speed up and pass through the crowd for hideTime seconds.
    void EnemyHide();
    TimedSequence EnemyHideEnd();
    // The death ending, run by the death clip at its end.
    void Death();
    // The stats a spawner writes when it takes the ghost from its pool.
    void ReuseStats() override;

    // A hide of this ghost is still running (its end has not come yet).
    bool IsHiding() const { return hides_ > 0; }

protected:
    void onActiveChanged(bool active) override;

private:
    // Ends every hide of this ghost at once: layer collisions back on, normal speed.
    void EndHides();
    void HideDangerSign();
    int hides_ = 0;
    bool showsDanger_ = false;
};

}  // namespace lf
