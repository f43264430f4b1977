// Sizes the object it sits on (a melee role's swing area) to the player's attack range:
// capped at 3 for role 3, whose reach is its shots', and at 5 for the others.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class PlayerAttackRange : public Behaviour {
public:
    void onFrame() override;

    // The scale for an attack range with the stored Role (0 to 3).
    static float ScaleFor(int role, float attackRange);
};

}  // namespace lf
