// Role 2, 千合道长: the sturdy close-combat role. A heavier, slower swing with innate life
// steal; an active skill that raises attack, reach, swing rate and speed for a while with a
// war-spirit image at her back; regeneration every fifth level.
#pragma once

#include "player/player_controller.hpp"

namespace lf {

class Player_role02 : public PlayerController {
public:
    GameObject* ghost = nullptr;  // the skill's image, a child: it turns with the role
    bool isSkill = true;
    bool skilling = false;

    // The swing's sensor area, live only while a swing is under way.
    Collider2D* attackArea = nullptr;

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onSensorEnter(Collider2D& other) override;

    void Attack() override;
    TimedSequence StartAttack();
    void Skill() override;
    TimedSequence SkillEnd();
    void PassiveSkill() override;
    SkillLoan ActiveSkillLoan() const override;
    void ActiveSkillOver() override;
};

}  // namespace lf
