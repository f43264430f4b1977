// The potions' and charms' bonuses for the rest of the run: each adds its value to its own
// total and to a field of the live player. Nothing takes them back; they end with the run.
#pragma once

#include "platform/scene/behaviour.hpp"
#include "platform/scene/scene_instance.hpp"

namespace lf {

class BuffSystem : public Behaviour, public SceneInstance<BuffSystem, SecondCopy::DestroyNewcomer> {
public:
    float attackBuffNum = 0.f;
    float speedBuffNum = 0.f;
    float attackSpeedBuffNum = 0.f;
    float defendBuffNum = 0.f;
    float lifeBuffNum = 0.f;

    void onCreate() override { claimInstance(); }

    void AttackBuff(float value);       // player attackBuff
    void SpeedBuff(float value);        // player speedBuff
    void AttackSpeedBuff(float value);  // player attackSpeedBuff
    void DefendBuff(float value);       // player defend (flat armour)
    void LifeBuff(float value);         // player lifeRecover
};

}  // namespace lf
