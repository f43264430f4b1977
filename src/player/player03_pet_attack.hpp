// A ghost's shot: its explosion deals the shot's own power as a physical hit whatever the
// treasure. From playerPetAttackPool.
#pragma once

#include "player/role3_shot.hpp"

namespace lf {

class Player03_petAttack : public Role3Shot {
protected:
    void Hurt(Enemy& enemy) override;
    ReusePool<GameObject*>* Pool() const override;
};

}  // namespace lf
