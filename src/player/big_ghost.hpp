// Role 3's big ghost, called by its active skill: shots of level x 4 + 10, gone once its
// lifetime (set by the role) is over.
#pragma once

#include "player/summon_ghost.hpp"

namespace lf {

class BigGhost : public SummonGhost {
public:
    float deathTimer = 0.f;   // its age, seconds
    float deathTiming = 0.f;  // its lifetime, set by the role

    void onFrame() override;
    void DestroyBigGhost();

protected:
    int PowerAt(int level) const override { return level * 4 + 10; }
    // Called by the role's active skill, so its shots count as the skill's.
    HitSource ShotSource() const override { return HitSource::RoleSkill; }
};

}  // namespace lf
