// The skill bar of the run: the learned skills in learning order, one icon each under the
// bar, and the remaining cool-down each icon shows. Single live instance.
#pragma once

#include <vector>

#include "platform/scene/scene_instance.hpp"

namespace lf {

class Transform;
struct Template;

class SkillIconControl : public Behaviour,
                         public SceneInstance<SkillIconControl, SecondCopy::Replace> {
public:
    // The bar the icons are created under.
    Transform* skill_parent = nullptr;
    // The seven icon templates, indexed by skill number.
    std::vector<const Template*> icon;
    // The numbers of the learned skills, in learning order.
    std::vector<int> skillNums;
    // Remaining cool-down shown on the icon of skill 0..6 (skillTime6, the puppet's, is
    // never set by any operation).
    float skillTime1 = 0.f;
    float skillTime2 = 0.f;
    float skillTime3 = 0.f;
    float skillTime4 = 0.f;
    float skillTime5 = 0.f;
    float skillTime6 = 0.f;
    float skillTime7 = 0.f;

    void onCreate() override;

    // Shows the icon of skill 0..6 and appends its number to skillNums; the caller then
    // raises the skill's level by 1.
    void AddSwordIcon();
    void AddShieldIcon();
    void AddFireIcon();
    void AddJadeIcon();
    void AddBellIcon();
    void AddPuppetIcon();
    void AddLightningIcon();
    // The same by skill number 0..6 (the cards and the role start-ups name skills by number).
    void AddIcon(int skillNum);

    bool Has(int skillNum) const;
    // The icon time of a skill number (skillTime1..7), or null out of range.
    float* IconTime(int skillNum);
};

}  // namespace lf
