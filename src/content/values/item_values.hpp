// The values of the run's items left to the content: the pickups on the map (their gains,
// how they sit and bob), the bag's goods and their effects, and the daily advert allowance.
#pragma once

#include "content/values/light_values.hpp"

namespace lf::item_values {

// ---- Pickups ------------------------------------------------------------------------------
// A pickup lands this far (each axis, both ends included) from its point's centre.
constexpr float kPickupScatter = 1.f;
// Health pickup: a share of the maximum health.
constexpr float kPickupHealShare = 0.4f;
// Attack and armour pickups: a whole number from the first up to but excluding the second.
constexpr int kPickupAttackMin = 3, kPickupAttackEnd = 6;
constexpr int kPickupDefendMin = 2, kPickupDefendEnd = 4;
// Experience pickup: a share of the experience the next level needs (times 1 + addExp).
constexpr float kPickupExpShare = 0.5f;
// Radius of the area the player walks into, and its lift above the pickup's foot.
constexpr float kPickupRadius = 0.45f;
constexpr float kPickupLift = 0.3f;
// How large a pickup is drawn, times its painted size: about half a figure's height.
constexpr float kPickupScale = 1.35f;
// A faint warm glow, so that a pickup still shows through the night.
constexpr LightValues kPickupLight{1.4f, {255, 224, 160, 255}, 0.8f};
// The pickup's bob above the ground: height (world units) and seconds per bob.
constexpr float kPickupBobHeight = 0.12f;
constexpr float kPickupBobSeconds = 1.4f;

// ---- Bag goods ----------------------------------------------------------------------------
constexpr float kGodSpeedBuff = 0.15f;       // god-speed charm: speed bonus
constexpr float kBreadHealShare = 0.4f;      // meat bun: a share of the maximum health
constexpr float kViolentAttackBuff = 0.3f;   // frenzy potion: attack multiplier bonus ...
constexpr float kViolentAttackSpeed = 0.5f;  // ... and attack-speed bonus
constexpr float kSolidDefend = 5.f;          // sturdiness potion: flat armour
constexpr float kLifeRecover = 1.f;          // revival potion: regeneration per second

// ---- Rewarded adverts ---------------------------------------------------------------------
// Adverts a player may watch on one calendar day, one gold ingot each.
constexpr int kAdvertsPerDay = 20;
constexpr int kIngotsPerAdvert = 1;
// The offline stand-in: seconds it plays before it counts as watched to the end.
constexpr float kStandInSeconds = 5.f;

}  // namespace lf::item_values
