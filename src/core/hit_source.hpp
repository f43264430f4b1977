// Who dealt a hit to an enemy: the seven skills (by skill number), the role's own attacks and
// the counter-attack box, so the run's record can credit damage and kills to each of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lf {

enum class HitSource : std::uint8_t {
    // The seven skills, in skill-number order.
    Sword,
    Shield,
    Fire,
    Jade,
    Bell,
    Puppet,
    Lightning,
    RoleAttack,     // the role's basic attack: its swing or its shot, with its spell share
    RoleSkill,      // the role's active skill: role 4's lightning burst, role 3's big ghost
    Ghosts,         // role 3's small ghosts
    CounterAttack,  // the counter-attack box
    Other,          // anything else: an enemy felled by a revive, a hit nobody named
    Count
};

constexpr std::size_t kHitSources = std::size_t(HitSource::Count);

// Its slot in per-source arrays; a value out of range takes Other's.
constexpr std::size_t sourceIndex(HitSource s) {
    return s < HitSource::Count ? std::size_t(s) : std::size_t(HitSource::Other);
}

// The skill with that skill number (0 sword ... 6 lightning); Other for any other number.
constexpr HitSource skillSource(int skillNumber) {
    return skillNumber >= 0 && skillNumber < 7 ? HitSource(skillNumber) : HitSource::Other;
}

// A stable key for tools and summaries ("sword", "roleAttack", ...).
constexpr std::string_view hitSourceKey(HitSource s) {
    constexpr std::string_view keys[kHitSources] = {
        "sword",     "shield",     "fire",      "jade",   "bell",    "puppet",
        "lightning", "roleAttack", "roleSkill", "ghosts", "counter", "other"};
    return keys[sourceIndex(s)];
}

// The name the player reads (the skills as their cards name them).
constexpr std::string_view hitSourceLabel(HitSource s) {
    constexpr std::string_view labels[kHitSources] = {"铜钱飞剑", "八卦镜", "火符",   "护体玉佩",
                                                      "摄魂铃",   "傀儡术", "五雷令", "普攻",
                                                      "主动技能", "小鬼",   "反伤",   "其他"};
    return labels[sourceIndex(s)];
}

}  // namespace lf
