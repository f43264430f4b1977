// What a talent level costs and what each of the twelve talents adds per level, in talent
// order (health, attack, armour, move speed, regeneration, spell damage, experience, attack
// speed, attack range, life steal, thorns, summon attack speed).
#pragma once

namespace lf::talent_values {

constexpr int kMaxLevel = 5;
// Copper for the next level, by the current level 0 to 4: 40000 from 0 to 5.
constexpr int kPrice[kMaxLevel] = {2500, 5000, 7500, 10000, 15000};

// Added to the stored bonus per level bought; the first three and spell damage are whole
// numbers (int keys), the rest fractions or per-second amounts (float keys).
constexpr int kHealthStep = 20;
constexpr int kAttackStep = 3;
constexpr int kDefendStep = 1;
constexpr float kSpeedStep = 0.03f;
constexpr float kLifeStep = 0.2f;
constexpr int kMagicStep = 4;
constexpr float kExpStep = 0.1f;
constexpr float kAttackSpeedStep = 0.1f;
constexpr float kAttackRangeStep = 0.1f;
constexpr float kSuckBloodStep = 0.2f;
constexpr float kAttackDefendStep = 0.1f;
constexpr float kPetAttackSpeedStep = 0.1f;

}  // namespace lf::talent_values
