// Role 3, 四木道长: the summoner. No melee hit: its attack throws a homing shot that
// explodes on the first enemy it reaches. One small ghost from the start and one more at
// levels 10, 20 and 30; its active skill calls a big ghost for twenty seconds and speeds up
// every summon. The shots come from the player's two shot pools.
#pragma once

#include "player/player_controller.hpp"

namespace lf {

struct Template;

class Player_role03 : public PlayerController {
public:
    Transform* attackPosition = nullptr;  // where shots and the big ghost appear (a child)
    const Template* bigGhost = nullptr;
    bool isSkill = true;
    bool skilling = false;
    const Template* smallGhost = nullptr;

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    void Attack() override;
    TimedSequence StartAttack();
    void Skill() override;
    TimedSequence SkillEnd();
    void PassiveSkill() override;
    SkillLoan ActiveSkillLoan() const override;
    void ActiveSkillOver() override;
    // The small ghosts of the levels 10, 20 and 30 the continued run had reached.
    void RunContinued() override;

private:
    // A small ghost at the role's position plus offsets drawn from -spread to spread (x first).
    void AddSmallGhost(float spread);
};

}  // namespace lf
