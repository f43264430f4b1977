#include "core/run_bounds.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "content/values/card_values.hpp"
#include "content/values/difficulty_values.hpp"
#include "content/values/enemy_values.hpp"
#include "content/values/item_values.hpp"
#include "content/values/treasure_values.hpp"
#include "core/death_menu_control.hpp"
#include "core/enemy_kinds.hpp"
#include "core/run_snapshot.hpp"
#include "services/saved_keys.hpp"

namespace lf::run_bounds {

namespace {

namespace dv = difficulty_values;
namespace ev = enemy_values;

// The most a talent gives, as the table of keys allows it (a name the table lacks does not
// compile).
constexpr double talent(AnySavedKey key) {
    return key.spec().max;
}

// The highest starting value of the four roles, with room to spare.
constexpr double kRoleHealth = 200, kRoleAttack = 30, kRoleDefend = 5, kRoleSpeed = 4,
                 kRoleAttackRate = 1.5, kRoleCooldownMin = 0.5, kRoleCooldownMax = 3,
                 kRoleRange = 2, kRoleSuckBlood = 2;
// What one card gives at most (the level-up rewards), and a fifth level's passive.
namespace cv = card_values;
constexpr double kCardHealth = cv::kHealth, kCardAttack = cv::kAttackTo,
                 kCardDefend = cv::kDefendTo, kCardLife = cv::kLifeRecover,
                 kCardAddExp = cv::kAddExp, kCardRange = cv::kAttackRange,
                 kCardMagic = cv::kMagicTo, kCardPetRate = cv::kPetAttackSpeed,
                 kCardSpeedFactor = cv::kSpeedFactor, kCardRateFactor = cv::kAttackRateFactor,
                 kPassiveMagic = 5, kPassiveLife = 1;
// A role skill or potion lends at most this share on top.
constexpr double kLentFactor = 1.5, kLentRange = 0.5, kLentPetRate = 0.5;
// One developer press: health, attack/armour/magic/life steal, the rest.
constexpr double kPanelHealth = 1000, kPanelHundred = 100, kPanelOne = 1;
constexpr double kPanelRateDoublings = kDeveloperPresses / 10.0;

double maxCopperFactor() {
    double most = 0;
    for (const dv::Effect& e : dv::kEffects) most = std::max(most, double(e.copper));
    return 1.5 * (1.0 + most);  // the eternal night mode's 1.5
}

// The kinds the spawn points bring (every kind with a live count: all but the bride).
constexpr double kPointKinds = [] {
    int n = 0;
    for (const EnemyKindFields& k : kEnemyKinds) n += k.num ? 1 : 0;
    return double(n);
}();

bool in(double v, double lo, double hi) {
    return std::isfinite(v) && v >= lo && v <= std::min(hi, kMaxAmount);
}

}  // namespace

CurvePoint curveAt(std::int32_t level) {
    CurvePoint c;
    if (level < 1 || level > 100000) return c;
    float up = 1.f;
    double lo = 100.0, hi = 100.0;
    constexpr double kFloatMax = double(std::numeric_limits<float>::max());
    for (std::int32_t l = 2; l <= level; ++l) {
        if (l % 50 == 0) {
            const float half = up * 0.5f;
            if (!(half < 2147483647.f)) return c;
            up = up * static_cast<float>(static_cast<int>(half));
        }
        if (l % 10 == 0) up += 1.f;
        lo += double(up) * 45.0;
        hi += double(up) * 55.0;
        if (!std::isfinite(up) || lo > kFloatMax) return c;
    }
    c.reachable = true;
    c.upExp = up;
    c.minMaxExp = lo;
    c.maxMaxExp = hi;
    return c;
}

const char* outOfRunBounds(const RunSnapshot& r) {
    if (r.minute < 0 || r.minute > kMaxMinute) return "minute";
    // Game seconds played, wide enough for any minute a text may claim.
    const double seconds = double(std::int64_t(r.minute) * 60 + r.second) + 1.0;
    // Each spawn point brings at most one of each kind a second (its interval is never
    // shorter), and brides come in waves of at most the editor's count.
    const double killsPerSecond = ev::kEnemyPointCount * kPointKinds +
                                  std::ceil(double(dv::kMaxCount) / double(ev::kBrideTime));
    const double killMax = killsPerSecond * seconds + double(dv::kMaxCount);
    if (!in(r.killNumber, 0, killMax)) return "killNumber";
    for (std::int32_t k : r.kindKills)
        if (!in(k, 0, killMax)) return "kindKills";
    const double coinMax = std::min(double(DeathMenuControl::kCoinCap),
                                    (double(r.killNumber) + seconds) * maxCopperFactor());
    if (!in(r.coinsDue, 0, coinMax)) return "coinsDue";
    if (!in(r.useNum, 0, 1000)) return "useNum";
    if (!in(r.shieldNum, 0, 1000)) return "shieldNum";
    // The run manager's timers, enemy stats and growth: none below zero, and even a custom
    // preset's largest growth over the longest run stays far below the cap (the spawn rate's
    // growth by a fifth every five minutes passes it after some twelve hours).
    for (float f : r.manager)
        if (!in(f, 0, kMaxAmount)) return "manager";

    const auto& p = r.player;
    const CurvePoint curve = curveAt(p.level);
    if (!curve.reachable) return "level";
    if (p.upExp != curve.upExp) return "upExp";
    if (!in(p.maxExp, curve.minMaxExp * (1 - 1e-4) - 1, curve.maxMaxExp * (1 + 1e-4) + 1))
        return "maxExp";
    if (!in(p.currentExp, 0, kMaxAmount)) return "currentExp";

    const double cards = double(p.level);  // one a level gained, and one still owed
    const double passives = double(p.level) / 5.0 + 1.0;
    const double presses = kDeveloperPresses;
    const double maxHealth = kRoleHealth + talent("T_HealthNum") + kCardHealth * cards +
                             treasure_values::kMaxHealth01 + kPanelHealth * presses;
    const double suckBlood = kRoleSuckBlood + talent("T_SuckBloodNum") + kPanelHundred * presses;
    if (!(p.maxHealth > 0.f) || !in(p.maxHealth, 0, maxHealth)) return "maxHealth";
    if (!in(p.suckBlood, 0, suckBlood)) return "suckBlood";
    // Above the maximum only by what life steal and a meat bun add before the next second.
    if (!in(p.currentHealth, -kMaxAmount, 2.0 * p.maxHealth + 2000.0 * (2.0 * p.suckBlood + 1)))
        return "currentHealth";
    // Pickups: at most one a game second, each the most it gives.
    const double pickups = seconds;
    const double attack = kRoleAttack + talent("T_AttackNum") + kCardAttack * cards +
                          item_values::kPickupAttackEnd * pickups + kPanelHundred * presses;
    const double defend = kRoleDefend + talent("T_DefendNum") + kCardDefend * cards +
                          item_values::kPickupDefendEnd * pickups + treasure_values::kDefend02 +
                          kPanelHundred * presses;
    const double speed = (kRoleSpeed * (1 + talent("T_SpeedNum")) + kPanelOne * presses) *
                         kLentFactor * std::pow(kCardSpeedFactor, cards);
    const double life = talent("T_LifeNum") + kCardLife * cards + kPassiveLife * passives +
                        treasure_values::kLifeRecover01 + kPanelOne * presses;
    const double addExp = talent("T_ExpNum") + kCardAddExp * cards + kPanelOne * presses;
    const double magic = talent("T_MagicNum") + kCardMagic * cards + kPassiveMagic * passives +
                         kPanelHundred * presses;
    const double counter = talent("T_AttackDefendNum") + kPanelOne * presses;
    const double petRate = 1 + talent("T_PetAttackSpeedNum") + kCardPetRate * cards + kLentPetRate +
                           kPanelOne * presses;
    const double rateFactor = (1 + talent("T_AttackSpeedNum")) * kLentFactor *
                              std::pow(kCardRateFactor, cards) * std::pow(2.0, kPanelRateDoublings);
    const double range = kRoleRange + talent("T_AttackRangeNum") + kCardRange * cards + kLentRange +
                         kPanelOne * presses;
    const struct {
        const char* name;
        float value;
        double most;
    } stats[] = {
        {"attackPower", p.attackPower, attack},
        {"defend", p.defend, defend},
        {"speed", p.speed, speed},
        {"lifeRecover", p.lifeRecover, life},
        {"addExp", p.addExp, addExp},
        {"magicPower", p.magicPower, magic},
        {"attackDefend", p.attackDefend, counter},
        {"petAttackSpeed", p.petAttackSpeed, petRate},
        {"attackSpeed", p.attackSpeed, kRoleAttackRate * rateFactor},
        {"attackRange", p.attackRange, range},
    };
    for (const auto& stat : stats)
        if (!in(stat.value, 0, stat.most)) return stat.name;
    if (!(p.attackSpeed > 0.f)) return "attackSpeed";
    if (!(p.attackRange > 0.f)) return "attackRange";
    // The cool-down only shrinks from the role's, by the same factor the rate grows.
    if (!(p.afterAttackTime > 0.f) ||
        !in(p.afterAttackTime, kRoleCooldownMin / rateFactor, kRoleCooldownMax))
        return "afterAttackTime";
    // Kills add to the lightning's power and to the treasure weapon's.
    if (!in(r.additionalLightningPower, 0, ev::kLightningKillBonus * killMax))
        return "additionalLightningPower";
    if (!in(r.treasureWeaponPower, 0, treasure_values::kAttackPower00 + killMax))
        return "treasureWeaponPower";
    return nullptr;
}

}  // namespace lf::run_bounds
