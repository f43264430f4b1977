/*
 * Refreshes one skill-bar icon every frame: the level text, then the cool-down sweep, then the
 * seconds. The icon does the counting down itself, taking the frame time off the remaining time it
 * reaches through the pointer from SkillIconControl. The sweep is drawn before that deduction and
 * the digits after it, so while counting the digits are one frame ahead. Level and seconds text
 * are rewritten only when the number changes.
 */
#include "skills/icon_description.hpp"

#include <string>

#include "core/skill_icon_control.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "skills/skill_fields.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

namespace {

// The full cool-down of a skill and whether it is counting (the puppet has neither).
struct CoolDown {
    float length;
    bool counting;
};

// False for a number out of range and for the puppet, whose coolDown is null; out is then left
// untouched.
bool coolDownOf(const SkillUseControl& s, int skillNum, CoolDown& out) {
    const SkillFields* f = skillFields(skillNum);
    if (!f || !f->coolDown) return false;
    out = {s.*f->coolDown, s.*f->startTimer};
    return true;
}

}  // namespace

void IconDescription::onFrame() {
    IconLevelDescription();
    SkillImageDisplay();
    SkillNumDisplay();
}

void IconDescription::IconLevelDescription() {
    if (!iconLevelDescription) return;
    int level = SkillUseControl::required().LevelOf(iconNum);
    if (level == shownLevel_) return;  // the text only changes with the level
    shownLevel_ = level;
    iconLevelDescription->text = "LV:" + std::to_string(level);
}

void IconDescription::SkillImageDisplay() {
    SkillUseControl& s = SkillUseControl::required();
    SkillIconControl* icons = &SkillIconControl::required();
    CoolDown cd{};
    if (!coolDownOf(s, iconNum, cd)) return;
    float* left = icons->IconTime(iconNum);
    if (!left) return;
    // The fill is the share still to wait: 3 seconds left of 12 gives 0.25.
    if (skillTimeImage) skillTimeImage->setFillAmount(*left / cd.length);
    if (cd.counting) {
        if (timer) timer->setActive(true);
        *left -= time().deltaTime();
    } else if (timer) {
        timer->setActive(false);
    }
}

void IconDescription::SkillNumDisplay() {
    SkillIconControl* icons = &SkillIconControl::required();
    if (!skillTimeTmp) return;
    float* left = icons->IconTime(iconNum);
    if (!left) return;
    // Whole seconds toward zero, plus one: 2.3 shows 3, 0.4 shows 1, -0.6 shows 1, -1.2 shows 0.
    int seconds = static_cast<int>(*left) + 1;
    // The flag is needed because 0 is both a possible reading and the starting value of
    // shownSeconds_, so a first 0 would otherwise never be written.
    if (secondsShown_ && seconds == shownSeconds_) return;
    secondsShown_ = true;
    shownSeconds_ = seconds;
    skillTimeTmp->text = std::to_string(seconds);
}

}  // namespace lf
