// The counter-attack box: follows the player and, each time the player is hit, bursts and
// hurts every enemy its area reaches by the player's armour times the counter-attack bonus
// (at least 1), as a reflect hit that ignores armour. Made by the role point only when the
// counter-attack talent is owned; the player core sets its animation bool `attacking` on
// every hit, and the burst's animation opens the area and calls Boom at its end.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class Animator;

class PlayerAttackDefend : public Behaviour {
public:
    Animator* anim = nullptr;

    ~PlayerAttackDefend() override;
    // Registers itself as the run's box (Globalmanager::attackDefendBox).
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onSensorEnter(Collider2D& other) override;

    // The end of the burst: the box rests until the next hit.
    void Boom();

    // What one burst deals to each enemy for this armour and bonus.
    static float Damage(float defend, float attackDefend);

private:
    void Register();
};

}  // namespace lf
