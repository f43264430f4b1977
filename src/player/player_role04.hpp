// Role 4, 石剑道长: the quick striker. The fastest walker and swing with the weakest single
// hit, every third hit doubled (every fourth with the treasure weapon), and an active skill
// that calls a lightning burst down around itself, stronger with every level. No passive.
#pragma once

#include "player/player_controller.hpp"

namespace lf {

struct Template;

class Player_role04 : public PlayerController {
public:
    const Template* skillObj = nullptr;  // the lightning burst (Player04_skill)
    bool isSkill = true;
    bool skilling = false;
    int attackNum = 0;  // hits landed since the last doubled hit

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

    // While the burst is being called the role neither swings nor walks.
    const bool* HoldingSkill() const override { return &skilling; }
    void ActiveSkillOver() override { skilling = false; }
};

// The lightning burst: hurts every enemy that enters its area with a physical hit, where it
// was called down; its clip ends in DestroyObj.
class Player04_skill : public Behaviour {
public:
    float attackPower = 0.f;  // set by the role when it calls the burst

    Player04_skill();
    void onSensorEnter(Collider2D& other) override;
    void DestroyObj();
};

}  // namespace lf
