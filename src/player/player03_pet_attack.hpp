// A ghost's shot: its explosion deals the shot's own power as a physical hit whatever the
// treasure. From playerPetAttackPool; source is the ghost kind that fired it (set by the ghost).
#pragma once

#include "core/hit_source.hpp"
#include "player/role3_shot.hpp"

namespace lf {

class Player03_petAttack : public Role3Shot {
public:
    HitSource source = HitSource::Ghosts;

protected:
    void Hurt(Enemy& enemy) override;
    ReusePool<GameObject*>* Pool() const override;
};

}  // namespace lf
