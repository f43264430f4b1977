// What each level-up card of the player's own stats gives: the rewards apply these, and the
// kept run's bounds take the most of them.
#pragma once

namespace lf::card_values {

inline constexpr int kAttackFrom = 5, kAttackTo = 8;  // attack, drawn whole, both ends in
inline constexpr float kHealth = 20.f;                // max health
inline constexpr float kLifeRecover = 0.2f;           // health back per second, with kHealth
inline constexpr float kSpeedFactor = 1.05f;          // walking speed, times
inline constexpr float kAttackRateFactor = 1.25f;     // attack speed, times (the pause divided)
inline constexpr int kDefendFrom = 2, kDefendTo = 5;  // armour, drawn whole
inline constexpr float kAddExp = 0.1f;                // experience bonus
inline constexpr float kAttackRange = 0.15f;          // attack range
inline constexpr int kMagicFrom = 4, kMagicTo = 6;    // spell power, drawn whole
inline constexpr float kPetAttackSpeed = 0.3f;        // summons' attack speed

}  // namespace lf::card_values
