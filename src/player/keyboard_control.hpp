// The two on-screen buttons of the run, attack and skill: they ask the player for an attack
// or its active skill, and show each cool-down as a sweep and a countdown.
#pragma once

#include "platform/scene/scene_instance.hpp"

namespace lf {

class Animator;
class GameObject;
namespace ui {
class Image;
class Label;
}  // namespace ui

class KeyboardControl : public Behaviour,
                        public SceneInstance<KeyboardControl, SecondCopy::DestroyOld> {
public:
    Animator* attack_btn = nullptr;
    Animator* skill_btn = nullptr;
    GameObject* timer1 = nullptr;
    GameObject* timer2 = nullptr;
    GameObject* condition1 = nullptr;
    GameObject* condition2 = nullptr;
    ui::Image* attackTimeImage = nullptr;
    ui::Image* skillTimeImage = nullptr;
    ui::Label* noAttackTimeNum = nullptr;
    ui::Label* noSkillTimeNum = nullptr;
    float attackTime = 0.f;
    float skillTime = 0.f;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void Timer();
    void NumDisplay();
    void AttackBtn();
    void SkillBtn();

private:
    void startCountdowns();
    bool startPending_ = false;
    float shownAttack_ = -1.f;  // the countdowns as last written, to skip unchanged text
    float shownSkill_ = -1.f;
};

}  // namespace lf
