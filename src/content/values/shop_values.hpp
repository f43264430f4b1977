// Prices of the shop's goods and of the roles, and the ingot exchange.
#pragma once

namespace lf::shop_values {

// One ingot buys this much copper.
constexpr int kCopperPerIngot = 10000;
// Consumables, in copper.
constexpr int kRebornPrice = 10000;
constexpr int kGodSpeedPrice = 2000;
constexpr int kBreadPrice = 500;
constexpr int kViolentPotionPrice = 3000;
constexpr int kSolidPotionPrice = 1000;
constexpr int kLifePotionPrice = 2000;
// Treasures 1 and 2, in ingots.
constexpr int kTreasurePrice = 10;
// Unlocking roles 2, 3 and 4, in copper (role 1 is always playable).
constexpr int kRolePrice[4] = {0, 10000, 20000, 50000};

}  // namespace lf::shop_values
