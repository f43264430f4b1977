// Role 1, 正一道长: the fast close-combat role. A short melee swing that adds spell damage to
// every hit, a dash through enemies as its active skill, spell power every fifth level.
#pragma once

#include "player/player_controller.hpp"

namespace lf {

class Player_role01 : public PlayerController {
public:
    GameObject* ghost = nullptr;
    bool isDash = true;
    bool dashing = false;
    float dashPower = 8.f;
    float magicAttack = 5.f;

    // The swing's sensor area, live only while a swing is under way.
    Collider2D* attackArea = nullptr;

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onSensorEnter(Collider2D& other) override;

    void Attack() override;
    TimedSequence StartAttack();
    void Dash();
    TimedSequence DashEnd();
    void PassiveSkill() override;

    // The dash is the role's active skill; while it lasts the role neither swings nor walks.
    void Skill() override { Dash(); }
    const bool* HoldingSkill() const override { return &dashing; }
    void ActiveSkillOver() override;
};

}  // namespace lf
