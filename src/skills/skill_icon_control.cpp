/*
 * Holds the numbers of the learned skills and shows their icons under skill_parent. AddIcon is the
 * single way in, with the named adders only fixing its number; Has searches that list, and
 * IconTime hands out a pointer to the skill's own time field so that the scheduler can write to
 * it.
 */
#include "skills/skill_icon_control.hpp"

#include <algorithm>

#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "skills/skill_fields.hpp"

namespace lf {

void SkillIconControl::onCreate() {
    claimInstance();
}

void SkillIconControl::AddIcon(int skillNum) {
    const Template* t =
        skillNum >= 0 && skillNum < static_cast<int>(icon.size()) ? icon[skillNum] : nullptr;
    if (t) {
        GameObject* parent = skill_parent ? &skill_parent->gameObject() : nullptr;
        GameObject& made = scene().instantiate(*t, transform().position(), parent);
        made.transform().setLocalRotation(0.f);
    }
    // The number is recorded even when it has no template, so learning does not depend on an icon.
    // Repeats are appended too, and UpgradeOptions goes by the length of this list.
    skillNums.push_back(skillNum);
}

void SkillIconControl::AddSwordIcon() {
    AddIcon(0);
}
void SkillIconControl::AddShieldIcon() {
    AddIcon(1);
}
void SkillIconControl::AddFireIcon() {
    AddIcon(2);
}
void SkillIconControl::AddJadeIcon() {
    AddIcon(3);
}
void SkillIconControl::AddBellIcon() {
    AddIcon(4);
}
void SkillIconControl::AddPuppetIcon() {
    AddIcon(5);
}
void SkillIconControl::AddLightningIcon() {
    AddIcon(6);
}

bool SkillIconControl::Has(int skillNum) const {
    return std::find(skillNums.begin(), skillNums.end(), skillNum) != skillNums.end();
}

float* SkillIconControl::IconTime(int skillNum) {
    const SkillFields* f = skillFields(skillNum);
    return f ? &(this->*f->iconTime) : nullptr;
}

}  // namespace lf
