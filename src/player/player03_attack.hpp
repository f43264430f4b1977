// Role 3's own shot: its explosion deals the shot's power as a physical hit, or the
// treasure weapon's power while treasure 0 is equipped. From playerAttackPool.
#pragma once

#include "player/role3_shot.hpp"

namespace lf {

class Player03_attack : public Role3Shot {
protected:
    void Hurt(Enemy& enemy) override;
    ReusePool<GameObject*>* Pool() const override;
};

}  // namespace lf
