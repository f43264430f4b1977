// The seven skills' fields in the skill record (SkillUseControl), one row per skill number:
// the skill's name and where its level, counting flag, counted time and cool-down live.
// Whatever goes over the skills by number (the level lookup, the icons' cool-down, a kept run,
// the autopilot's summary) reads them here, so a new skill or per-skill field is a row or a
// column.
#pragma once

#include <array>
#include <cstddef>

#include "skills/skill_use_control.hpp"

namespace lf {

struct SkillFields {
    int skillNum;
    const char* name;  // "sword", as the autopilot's summary names it
    int SkillUseControl::*level;
    // The cool-down is counting (the puppet's is never set).
    bool SkillUseControl::*startTimer;
    // Seconds counted in the current cool-down (the puppet's is not used).
    float SkillUseControl::*timer;
    // The full cool-down; null for the puppet, which has none.
    float SkillUseControl::*coolDown;
};

inline constexpr std::array<SkillFields, 7> kSkillFields{{
    {0, "sword", &SkillUseControl::swordLevel, &SkillUseControl::startTimer1,
     &SkillUseControl::swordTimer, &SkillUseControl::noSwordTime},
    {1, "shield", &SkillUseControl::shieldLevel, &SkillUseControl::startTimer2,
     &SkillUseControl::shieldTimer, &SkillUseControl::noShieldTime},
    {2, "fire", &SkillUseControl::fireLevel, &SkillUseControl::startTimer3,
     &SkillUseControl::fireTimer, &SkillUseControl::noFireTime},
    {3, "jade", &SkillUseControl::jadeLevel, &SkillUseControl::startTimer4,
     &SkillUseControl::jadeTimer, &SkillUseControl::noJadeTime},
    {4, "bell", &SkillUseControl::bellLevel, &SkillUseControl::startTimer5,
     &SkillUseControl::bellTimer, &SkillUseControl::noBellTime},
    {5, "puppet", &SkillUseControl::puppetLevel, &SkillUseControl::startTimer6,
     &SkillUseControl::puppetTimer, nullptr},
    {6, "lightning", &SkillUseControl::lightningLevel, &SkillUseControl::startTimer7,
     &SkillUseControl::lightningTimer, &SkillUseControl::noLightningTime},
}};

// The row of a skill number, or null out of range.
constexpr const SkillFields* skillFields(int skillNum) {
    return skillNum >= 0 && skillNum < int(kSkillFields.size())
               ? &kSkillFields[std::size_t(skillNum)]
               : nullptr;
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kSkillFields.size(); ++i)
            if (std::size_t(kSkillFields[i].skillNum) != i) return false;
        return true;
    }(),
    "each skill's row stands at its number");

}  // namespace lf
