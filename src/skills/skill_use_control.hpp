// The skill record and scheduler of the run: every skill's level and numbers, read by the
// skill objects while they act and by the player and enemies (shield charges, slow length,
// lightning bonus). Single live instance.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class SkillUseControl : public Behaviour {
public:
    static SkillUseControl* instance;

    // Skill levels (0: not learned).
    int swordLevel = 0;
    int fireLevel = 0;
    int bellLevel = 0;
    int lightningLevel = 0;

    // Shield (the bagua mirror).
    bool shielding = false;
    int shieldNum = 1;
    bool startTimer2 = false;

    // Soul bell: how long a slow lasts, seconds.
    float bellEffectTime = 1.f;

    // Thunder token: bonus bolt damage earned by enemies dying marked by a bolt.
    float additionalLightningPower = 0.f;

    void onCreate() override;
    ~SkillUseControl() override;
};

}  // namespace lf
