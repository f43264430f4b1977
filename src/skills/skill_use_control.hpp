// The skill record and scheduler of the run: every skill's level and numbers, read by the
// skill objects while they act and by the player and enemies (shield charges, slow length,
// lightning bonus). Single live instance.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class SkillUseControl : public Behaviour {
public:
    static SkillUseControl* instance;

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
