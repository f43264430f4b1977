/*
 * Adds a skill's icon to the bar and keeps the list of learned numbers. The named Add methods each
 * pass a fixed number to AddIcon, which makes the icon and extends the list that Has searches.
 */
#include "core/skill_icon_control.hpp"

#include <algorithm>

#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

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
    // Runs even when no icon was made, so a missing template or an odd number still makes Has
    // answer true. Learning a skill twice lists it twice.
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

// Points into this object, so the caller reads or writes the field itself, and only while this
// object lives. Number 3 gives skillTime4.
float* SkillIconControl::IconTime(int skillNum) {
    switch (skillNum) {
        case 0:
            return &skillTime1;
        case 1:
            return &skillTime2;
        case 2:
            return &skillTime3;
        case 3:
            return &skillTime4;
        case 4:
            return &skillTime5;
        case 5:
            return &skillTime6;
        case 6:
            return &skillTime7;
        default:
            return nullptr;
    }
}

}  // namespace lf
