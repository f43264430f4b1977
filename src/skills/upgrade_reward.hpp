// What a level-up card does when it is taken: raise one of the player's stats, or teach a
// skill or raise a learned one by a level; then the offer is cleared and the panel closed.
// On every card; the card's button runs one of the operations (named as the methods).
#pragma once

#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

class UpgradeReward : public Behaviour {
public:
    // The operation this card's button runs (one of the names below).
    std::string operation;

    void onCreate() override;

    // What the card's button calls: the menu cue and the card's operation, unless the offer
    // is not taking taps yet (still being dealt, or only just on screen). True when it acted.
    bool Press();
    // The card's operation at once (the autopilot and tests).
    bool Take();

    // Stat cards.
    void AddAttack();
    void AddHealth();
    void AddSpeed();
    void AddDefend();
    void AddExp();
    void AddAtackRange();
    void AddMagicPower();
    void AddPetAttackSpeed();
    // Skill cards, by skill number 0 to 6.
    void AddCopperSword();
    void AddShield();
    void AddFire();
    void AddJade();
    void AddBell();
    void AddPuppet();
    void AddLightning();

    void EndUpgrade();

    // The card name of a skill number ("铜钱飞剑" for 0 ... "五雷令" for 6); empty out of range.
    static const char* SkillCardName(int skillNum);

    // What skill k's card does to the skill record: teaches the skill, or applies the step
    // from its current level to the next (a continued run replays its skills with it).
    static void SkillCard(int k);

private:
    // R(a..b): a whole number drawn from a to b, both included.
    float Roll(int a, int b);
};

}  // namespace lf
