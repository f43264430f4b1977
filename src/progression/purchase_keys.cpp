/*
 * Lists the saved keys of the spending side with type, default and permitted range, and looks a
 * row up by name. The table is constant and has static storage, so the span and the row pointers
 * given out stay valid and are not owned by the caller.
 */
#include "progression/purchase_keys.hpp"

#include <limits>
#include <string_view>

namespace lf {

namespace {

constexpr double kMaxInt = double(std::numeric_limits<std::int32_t>::max());
constexpr PrefType I = PrefType::Int;
constexpr PrefType F = PrefType::Float;
// Float bonuses are single-precision sums of their steps: a little slack above level 5's.
constexpr double kSlack = 1e-5;

constexpr PurchaseKey kKeys[] = {
    {"CopperCoin", I, 0, 0, kMaxInt},
    {"GoldIngot", I, 0, 0, kMaxInt},
    {"Role", I, 0, 0, 3},
    {"Role1", I, 1, 0, 1},
    {"Role2", I, 0, 0, 1},
    {"Role3", I, 0, 0, 1},
    {"Role4", I, 0, 0, 1},
    {"T_HealthLevel", I, 0, 0, 5},
    {"T_AttackLevel", I, 0, 0, 5},
    {"T_DefendLevel", I, 0, 0, 5},
    {"T_SpeedLevel", I, 0, 0, 5},
    {"T_LifeLevel", I, 0, 0, 5},
    {"T_MagicLevel", I, 0, 0, 5},
    {"T_ExpLevel", I, 0, 0, 5},
    {"T_AttackSpeedLevel", I, 0, 0, 5},
    {"T_AttackRangeLevel", I, 0, 0, 5},
    {"T_SuckBloodLevel", I, 0, 0, 5},
    {"T_AttackDefendLevel", I, 0, 0, 5},
    {"T_PetAttackSpeedLevel", I, 0, 0, 5},
    {"T_HealthNum", I, 0, 0, 100},
    {"T_AttackNum", I, 0, 0, 15},
    {"T_DefendNum", I, 0, 0, 5},
    {"T_MagicNum", I, 0, 0, 20},
    {"T_SpeedNum", F, 0, 0, 0.15 + kSlack},
    {"T_LifeNum", F, 0, 0, 1.0 + kSlack},
    {"T_ExpNum", F, 0, 0, 0.5 + kSlack},
    {"T_AttackSpeedNum", F, 0, 0, 0.5 + kSlack},
    {"T_AttackRangeNum", F, 0, 0, 0.5 + kSlack},
    {"T_SuckBloodNum", F, 0, 0, 1.0 + kSlack},
    {"T_AttackDefendNum", F, 0, 0, 0.5 + kSlack},
    {"T_PetAttackSpeedNum", F, 0, 0, 0.5 + kSlack},
    {"T_CoinCount", I, 0, 0, 12 * 40000},
    {"RebornNum", I, 0, 0, kMaxInt},
    {"GodSpeedNum", I, 0, 0, kMaxInt},
    {"BreadNum", I, 0, 0, kMaxInt},
    {"ViolentPotionNum", I, 0, 0, kMaxInt},
    {"SolidPotionNum", I, 0, 0, kMaxInt},
    {"LifePotionNum", I, 0, 0, kMaxInt},
    {"Treasure00", I, 0, 0, 1},
    {"Treasure01", I, 0, 0, 1},
    {"Treasure02", I, 0, 0, 1},
    {"Treasure03", I, 0, 0, 1},
    {"Treasure04", I, 0, 0, 1},
    // 0 to 4 equipped, 999 none; the hub creates it as 999, a run reads it with default 0
    // after settling it (a missing key becomes 999 there too).
    {"Treasure", I, 999, 0, 999},
};

}  // namespace

std::span<const PurchaseKey> purchaseKeys() {
    return kKeys;
}

// Compares whole names, case included, one row after another. An unknown key gives null, so test
// the result before using it.
const PurchaseKey* findPurchaseKey(std::string_view key) {
    for (const PurchaseKey& k : kKeys)
        if (key == k.key) return &k;
    return nullptr;
}

}  // namespace lf
