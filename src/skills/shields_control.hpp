// The bagua mirror shown around the player while a shield is up, with the number of charges
// held. It only shows the protection: the player core absorbs the hit and the scheduler
// holds the charges. It goes on the first frame after the last charge is spent.
#pragma once

#include "skills/skill_object.hpp"

namespace lf {

class TextRenderer;
class Transform;

class ShieldsControl : public SkillObject {
public:
    Transform* center = nullptr;            // the player's transform
    TextRenderer* shieldNumText = nullptr;  // the charges held

    void onFrame() override;

    void CheckLevel();
    void Movement();
    // Removes the shield.
    void Boom();

protected:
    void Spawned() override;
    void Started() override;

private:
    void ShowCharges();
    int shownNum_ = -1;
};

}  // namespace lf
