// The treasures' numbers in the run. The catalogue's descriptions (treasure_catalogue.cpp)
// state these values: change both together.
#pragma once

namespace lf {

namespace treasure_values {
// Treasure 0 (七星剑): the treasure weapon's power at the start of every run. Kills add 1,
// each hit taken keeps 80% of it but never less than 20, so a run starts at that floor.
constexpr float kAttackPower00 = 20.f;
// Treasure 1 (红玛瑙): a well-rounded gem, added once at the start of the run.
constexpr float kMaxHealth01 = 50.f;
constexpr float kAttackPower01 = 0.1f;  // attackBuff: +10% damage
constexpr float kAttackSpeed01 = 0.1f;  // attackSpeedBuff: +10% attack rate
constexpr float kSpeed01 = 0.05f;       // speedBuff: +5% movement
constexpr float kLifeRecover01 = 0.5f;  // health per game second
// Treasure 2 (金刚石): armour, and a tenth of every hit blocked after armour.
constexpr float kDefend02 = 5.f;
constexpr float kDefendBuff02 = 0.1f;
}  // namespace treasure_values

}  // namespace lf
